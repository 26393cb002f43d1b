#pragma once

#include "framework/ui/IPlexaUi.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace PlexaTools::UI {

/// The framework's button: a press sound, a sharp haptic tap on press and a soft one on release,
/// press and release events, and an alpha through its canvas group.
class PlexaButton : public engine::Button,
                    public IPlexaUi,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    engine::Event<engine::PointerEventData&> PressedDown;
    engine::Event<engine::PointerEventData&> GoesUp;

    // 0 without a canvas group; setting is ignored without one.
    float alpha() const override;
    void SetAlpha(float value) override;
    engine::Transform& transform() const override { return Component::transform(); }

    // What the editor does when the component is added: the object's canvas group, added when
    // missing.
    virtual void Reset();

    void Awake() override;
    // Interactable or not: the press is heard and felt even on a disabled button.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Authored
    engine::CanvasGroup* Group() const { return _group.get(); }
    void SetGroup(engine::CanvasGroup* value) { _group = value; }
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool value) { _muteSfx = value; }
    engine::AudioClip* CustomSfx() const { return _customSfx.get(); }
    void SetCustomSfx(engine::AudioClip* value) { _customSfx = value; }

private:
    void PlayPressSound() const;

    engine::Ref<engine::CanvasGroup> _group;
    bool _muteSfx = false;
    engine::Ref<engine::AudioClip> _customSfx;
};

}  // namespace PlexaTools::UI
