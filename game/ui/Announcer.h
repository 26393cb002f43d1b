#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

/// The big-text announcer: praise for a finished part, a warning for a wrong one, or a hint
/// that stays until hidden.
class Announcer : public engine::Behaviour {
public:
    static constexpr float ShowDuration = 0.4f;
    static constexpr float HideDuration = 0.2f;
    static constexpr float PhraseTime = 0.8f;

    // `time` > 0: hides itself `time` + 0.4 s of game time later; otherwise stays until Hide.
    // No colour means the good outline colour.
    void Show(const std::string& text, float time,
              std::optional<engine::Color> outlineColor = std::nullopt);
    void ShowGood();
    void ShowBad();
    void ShowGoodInfinite();
    void Hide();

    engine::Color GoodOutlineColor() const { return _goodOutlineColor; }
    engine::Color BadOutlineColor() const { return _badOutlineColor; }

    // Authored
    void SetText(engine::Text* value) { _text = value; }
    engine::Text* Text() const { return _text.get(); }
    void SetOutline(engine::Outline* value) { _outline = value; }
    engine::Outline* Outline() const { return _outline.get(); }
    void SetGoodOutlineColor(engine::Color value) { _goodOutlineColor = value; }
    void SetBadOutlineColor(engine::Color value) { _badOutlineColor = value; }
    void SetGood(std::vector<std::string> value) { _good = std::move(value); }
    void SetBad(std::vector<std::string> value) { _bad = std::move(value); }
    float OutlineWidth() const { return _outlineWidth; }

    void Awake() override;
    void OnDestroy() override;

private:
    // An empty phrase list logs one line and shows nothing.
    void ShowRandom(const std::vector<std::string>& phrases, float time, engine::Color color);
    void KillOutlineTweens() const;

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Outline> _outline;
    engine::Color _goodOutlineColor = engine::Color::white();
    engine::Color _badOutlineColor = engine::Color::white();
    std::vector<std::string> _good;
    std::vector<std::string> _bad;
    float _outlineWidth = 0.0f;
};
