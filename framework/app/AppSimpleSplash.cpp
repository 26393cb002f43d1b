/*
 * Shows the start-up picture and takes it away again through one routine on this component. The
 * overloads of Show only fill in options for the first one, which activates the object and starts
 * the routine. That waits for the SDK, the delays, the caller's work and the rest of the minimum
 * time in turn, then calls back and starts the fade, whose end destroys the object. The setters
 * reapply the view, so the parts can be assigned in whatever order.
 */
#include "framework/app/AppSimpleSplash.h"

#include "engine/core/GameObject.h"
#include "engine/services/Sdk.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include "libs/extensions/ColorExtensions.h"

#include <utility>

namespace PlexaTools {

void AppSimpleSplash::Show(const AppSimpleSplashOptions& options) {
    // Activating first, since a routine cannot start on an inactive host.
    DoShowAnimation(options);
    StartRoutine(WaitForOstrelKitReady(options));
}

// The two delays stay zero and there is no initialisation routine, so the callback comes when the
// SDK is ready and 1.2 seconds have passed, whichever is later.
void AppSimpleSplash::Show(std::function<void()> callback) {
    AppSimpleSplashOptions options;
    options.MinDuration = DefaultMinDuration;
    options.Callback = std::move(callback);
    Show(options);
}

void AppSimpleSplash::Show(
    std::function<engine::Routine(const AppSimpleSplashOptions&)> initializationRoutine,
    std::function<void()> callback) {
    AppSimpleSplashOptions options;
    options.MinDuration = DefaultMinDuration;
    options.InitializationRoutine = std::move(initializationRoutine);
    options.Callback = std::move(callback);
    Show(options);
}

void AppSimpleSplash::SetImage(engine::Image* value) {
    _image = engine::Ref(value);
    UpdateView();
}

void AppSimpleSplash::SetFitter(engine::AspectRatioFitter* value) {
    _fitter = engine::Ref(value);
    UpdateView();
}

void AppSimpleSplash::SetSprite(engine::Sprite* value) {
    _sprite = engine::Ref(value);
    UpdateView();
}

void AppSimpleSplash::DoShowAnimation(const AppSimpleSplashOptions& /*options*/) {
    gameObject().SetActive(true);
    UpdateView();
}

void AppSimpleSplash::DoHideAnimation(const AppSimpleSplashOptions& /*options*/) {
    engine::Image* image = _image.get();
    if (image == nullptr) {
        engine::Destroy(&gameObject());
        return;
    }
    // The tween runs on after this method returns, so its lambdas hold Refs instead of raw
    // pointers or `this`, and do nothing once the image or object is gone.
    const engine::Ref<engine::Image> target(image);
    const engine::Ref<engine::GameObject> splash(gameObject());
    engine::Tween::To<float>(
        [target] { return target ? target->color().a : 0.0f; },
        [target](float alpha) {
            if (engine::Image* live = target.get()) {
                live->SetColor(Tovik::Extensions::ColorExtensions::SetA(live->color(), alpha));
            }
        },
        0.0f, HideDuration)
        .SetEase(engine::Ease::InExpo)
        .SetTarget(target)
        .OnComplete([splash] {
            if (engine::GameObject* live = splash.get()) {
                engine::Destroy(live);
            }
        });
}

engine::Routine AppSimpleSplash::WaitForOstrelKitReady(AppSimpleSplashOptions options) {
    const double waitStart = engine::Time::unscaledTimeAsDouble();
    if (!engine::Sdk::IsInitialized()) {
        // No time limit: an SDK that never gets ready keeps the splash up.
        co_await engine::Until([] { return engine::Sdk::IsInitialized(); });
    }
    if (options.DelayAfterOstrelKitInitialization > 0.0f) {
        co_await engine::RealSeconds(options.DelayAfterOstrelKitInitialization);
    }
    if (options.InitializationRoutine) {
        // The routine gets a reference to this coroutine's own copy of the options, which lives
        // until the coroutine ends and so outlasts the work awaited here.
        co_await options.InitializationRoutine(options);
    }
    if (options.DelayAfterInitialization > 0.0f) {
        co_await engine::RealSeconds(options.DelayAfterInitialization);
    }
    // The SDK wait, both delays and the initialisation count towards the minimum. With 1.2 seconds
    // asked and 0.8 spent, 0.4 remain; with 2.0 spent the rest is -0.8 and there is no further
    // wait.
    const double rest = options.MinDuration - (engine::Time::unscaledTimeAsDouble() - waitStart);
    if (rest > 0.0) {
        co_await engine::RealSeconds(rest);
    }
    if (options.Callback) {
        options.Callback();
    }
    DoHideAnimation(options);
}

void AppSimpleSplash::UpdateView() {
    engine::Image* image = _image.get();
    engine::Sprite* sprite = _sprite.get();
    if (image != nullptr) {
        image->SetSprite(sprite);
        image->SetRaycastTarget(true);
        // The proportions come from the fitter below, which shapes the rect to the sprite, so the
        // image simply fills its rect.
        image->SetPreserveAspect(false);
    }
    engine::AspectRatioFitter* fitter = _fitter.get();
    // Without a sprite there is no ratio to take, and the fitter keeps its last settings.
    if (sprite != nullptr && fitter != nullptr) {
        const float width = sprite->rect().width;
        const float height = sprite->rect().height;
        fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::EnvelopeParent);
        // A sprite of 1920 by 1080 gives about 1.78; a zero height gives 0 instead of a division
        // by zero.
        fitter->SetAspectRatio(height != 0.0f ? width / height : 0.0f);
    }
}

}  // namespace PlexaTools
