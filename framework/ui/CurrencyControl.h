#pragma once

#include "framework/ui/UiIntTextValue.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace PlexaTools {
class ICurrency;
}

namespace PlexaTools::UI {

/// One currency on screen: its icon and an amount that can count up or down.
class CurrencyControl : public engine::Behaviour {
public:
    static constexpr int InitialDefaultSorting = 50;
    static constexpr int InitialOnTopSorting = 100;

    // The currency's icon, and `value` shown at once.
    void Init(const ICurrency& currency, std::int64_t value);
    // A duration below the smallest positive float shows `value` at once, stopping a running
    // count; otherwise the amount counts to it over `duration` real seconds.
    void SetValueTo(std::int64_t value, float duration);
    // Reward screens lift the counter above themselves through its nested canvas.
    void SetOnTop(bool onTop);

    engine::RectTransform* Root() const { return _root.get(); }
    // This control's own rectangle, taken when it wakes.
    engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    engine::Image* Image() const { return _icon.get(); }

    // Authored
    void SetIcon(engine::Image* value) { _icon = value; }
    UiIntTextValue* ValueText() const { return _value.get(); }
    void SetValueText(UiIntTextValue* value) { _value = value; }
    void SetRoot(engine::RectTransform* value) { _root = value; }
    engine::Canvas* ChildCanvas() const { return _childCanvas.get(); }
    void SetChildCanvas(engine::Canvas* value) { _childCanvas = value; }
    int DefaultSorting() const { return _defaultSorting; }
    void SetDefaultSorting(int value) { _defaultSorting = value; }
    int OnTopSorting() const { return _onTopSorting; }
    void SetOnTopSorting(int value) { _onTopSorting = value; }

    void Awake() override;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<UiIntTextValue> _value;
    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::Canvas> _childCanvas;
    int _defaultSorting = InitialDefaultSorting;
    int _onTopSorting = InitialOnTopSorting;

    // Run-time state
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace PlexaTools::UI
