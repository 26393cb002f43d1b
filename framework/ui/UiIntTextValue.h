#pragma once

#include "framework/ui/UiTextValue.h"

#include "engine/tween/TweenRef.h"

#include <cstdint>

namespace PlexaTools::UI {

/// The integer label, which can count to a new value. Currency amounts are 64-bit, so it holds
/// any amount the currency record does.
class UiIntTextValue : public UiTextValue<std::int64_t> {
public:
    static constexpr engine::Ease CountEase = engine::Ease::OutQuint;

    // Stops a running count first, so the label ends on this value.
    void SetValue(std::int64_t value) override;

    // Counts from the number shown now to `value` over `duration` real seconds, easing out; a
    // running count stops where it stands and the new one starts from there.
    void AnimateTo(std::int64_t value, float duration);
    bool IsCounting() const { return _tweener.IsActive(); }

    void OnDestroy() override;

private:
    engine::TweenRef _tweener;
};

}  // namespace PlexaTools::UI
