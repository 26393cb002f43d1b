#include "framework/ui/UiIntTextValue.h"

#include "engine/tween/Tween.h"

#include <cmath>

namespace PlexaTools::UI {

void UiIntTextValue::SetValue(std::int64_t value) {
    _tweener.Kill();
    _tweener = {};
    WriteValue(value);
}

void UiIntTextValue::AnimateTo(std::int64_t value, float duration) {
    _tweener.Kill();
    const std::int64_t from = Value();
    // The tween runs a progress from 0 to 1, because engine int tweens stop at 32 bits. Doubles
    // carry every step of a realistic count exactly, and the last step writes `value` itself.
    const double span = static_cast<double>(value) - static_cast<double>(from);
    const auto step = [this, from, value, span](float progress) {
        if (progress >= 1.0f) {
            WriteValue(value);
            return;
        }
        // Halves to even, as the engine's int tweens round.
        WriteValue(from + static_cast<std::int64_t>(std::nearbyint(span * progress)));
    };
    _tweener = engine::Tween::To<float>([] { return 0.0f; }, step, 1.0f, duration)
                   .SetEase(CountEase)
                   .SetUpdate(engine::Clock::Real)
                   .SetTarget(engine::Ref<engine::Object>(this))
                   .OnComplete([this] { _tweener = {}; });
}

void UiIntTextValue::OnDestroy() {
    _tweener.Kill();
    _tweener = {};
}

}  // namespace PlexaTools::UI
