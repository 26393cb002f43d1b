#pragma once

#include "framework/ui/CurrencyControl.h"
#include "framework/ui/UiShadow.h"

#include "framework/core/CurrencyDefinition.h"
#include "framework/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <vector>

namespace PlexaTools::UI {

/// The framework base of the play scene's HUD: the game's currencies paired with their counters
/// by index, and the transit shade between screens. The game's HUD derives from it.
class HudManager : public Singleton<HudManager> {
public:
    engine::Canvas* Canvas() const { return _canvas.get(); }
    engine::CanvasScaler* CanvasScaler() const { return _canvasScaler.get(); }
    engine::RectTransform* RootTransform() const { return _rootTransform.get(); }

    // The shade after `delay` real seconds; `callback` once it covers the screen.
    void ShowTransitShadow(std::function<void()> callback, float delay);
    // `callback` once the shade is gone.
    void HideTransitShadow(std::function<void()> callback);

    // Null, with an error line, for an index outside the list.
    CurrencyDefinition* GetCurrencyDefinition(int idx) const;
    CurrencyControl* GetCurrencyControl(int idx) const;

    // Authored
    void SetCanvas(engine::Canvas* value) { _canvas = value; }
    void SetCanvasScaler(engine::CanvasScaler* value) { _canvasScaler = value; }
    void SetRootTransform(engine::RectTransform* value) { _rootTransform = value; }
    // Index = currency number; 0 is the game's money.
    const std::vector<engine::Ref<CurrencyDefinition>>& CurrencyDefinitions() const {
        return _currencyDefinitions;
    }
    void SetCurrencyDefinitions(std::vector<engine::Ref<CurrencyDefinition>> value);
    // Paired by index with the definitions.
    const std::vector<engine::Ref<CurrencyControl>>& CurrencyControls() const {
        return _currencyControls;
    }
    void SetCurrencyControls(std::vector<engine::Ref<CurrencyControl>> value);
    UiShadow* Shadow() const { return _shadow.get(); }
    void SetShadow(UiShadow* value) { _shadow = value; }

    // Sets every counter to its currency and 0; a subclass calls this first.
    void Awake() override;

private:
    void InitCurrencyControls();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    engine::Ref<engine::RectTransform> _rootTransform;
    std::vector<engine::Ref<CurrencyDefinition>> _currencyDefinitions;
    std::vector<engine::Ref<CurrencyControl>> _currencyControls;
    engine::Ref<UiShadow> _shadow;
};

}  // namespace PlexaTools::UI
