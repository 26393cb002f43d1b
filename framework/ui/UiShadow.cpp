/*
 * Fades a full-screen image in and out by animating one float on its material, and tells the
 * caller when the fade and its hold are over. Waking swaps in a private material that both fades
 * then write to, and destruction frees it. Without an image, either request logs an error and
 * answers its callback at once, so a waiting caller still goes on.
 */
#include "framework/ui/UiShadow.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <utility>

namespace PlexaTools::UI {

int UiShadow::Fade() {
    // Ids are stable per name for the run, so asking again costs a lookup and nothing more.
    return engine::Shader::PropertyToID("_Fade");
}

void UiShadow::Awake() {
    engine::Image* const image = _shadow.get();
    if (image == nullptr) {
        engine::Log::Error(gameObject().name() + ": UiShadow has no image");
        return;
    }
    // The reference to this copy is kept because `OnDestroy` must free it; without an image the
    // method has already returned, the reference stays empty and nothing is freed.
    engine::Material& copy = engine::Assets::Create<engine::Material>(*image->material());
    image->SetMaterial(&copy);
    ownMaterial_ = &copy;
}

void UiShadow::OnDestroy() {
    if (engine::Material* const copy = ownMaterial_.get()) {
        engine::DestroyImmediate(copy);
    }
}

void UiShadow::Show(std::function<void()> callback, float delay) {
    if (_shadow.get() == nullptr) {
        // Callers wait for the cover before they go on; without a shade there is none to wait for.
        engine::Log::Error(gameObject().name() + ": UiShadow has no image to show");
        if (callback) {
            callback();
        }
        return;
    }
    const engine::Sequence sequence = engine::Sequence::Create();
    // With a delay of 0.3 the callback comes after 0.3 + 0.5 + 0.2 = 1 real second. The clearing
    // and enabling wait inside the sequence, so this call leaves the image as it was during the
    // delay.
    sequence.AppendInterval(delay);
    sequence.AppendCallback([this] {
        SetFade(0.0f);
        SetImageEnabled(true);
    });
    // The start is fixed, not read: the fade always runs from clear, whatever an earlier hide
    // left behind.
    sequence.Append(engine::Tween::To<float>([] { return 0.0f; },
                                             [this](float value) { SetFade(value); }, 1.0f,
                                             ShowDuration)
                        .SetEase(engine::Ease::OutSine));
    sequence.AppendInterval(ShowHold);
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
    sequence.SetUpdate(engine::Clock::Real).SetTarget(engine::Ref<engine::Object>(this));
}

void UiShadow::Hide(std::function<void()> callback) {
    if (_shadow.get() == nullptr) {
        engine::Log::Error(gameObject().name() + ": UiShadow has no image to hide");
        if (callback) {
            callback();
        }
        return;
    }
    SetFade(1.0f);
    SetImageEnabled(true);
    const engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::Tween::To<float>([] { return 1.0f; },
                                             [this](float value) { SetFade(value); }, 0.0f,
                                             HideDuration)
                        .SetEase(engine::Ease::InSine));
    sequence.AppendInterval(HideHold);
    sequence.AppendCallback([this, callback = std::move(callback)] {
        // Disabled before the callback runs: a callback that calls `Hide` again enables the image
        // at once, and disabling it afterwards would undo that.
        SetImageEnabled(false);
        if (callback) {
            callback();
        }
    });
    sequence.SetUpdate(engine::Clock::Real).SetTarget(engine::Ref<engine::Object>(this));
}

float UiShadow::CurrentFade() const {
    const engine::Image* const image = _shadow.get();
    return image != nullptr ? image->material()->GetFloat(Fade()) : 0.0f;
}

void UiShadow::SetFade(float value) {
    // Looked up at each step, so a fade that outlives its image writes nothing.
    if (engine::Image* const image = _shadow.get()) {
        image->material()->SetFloat(Fade(), value);
    }
}

void UiShadow::SetImageEnabled(bool enabled) {
    if (engine::Image* const image = _shadow.get()) {
        image->SetEnabled(enabled);
    }
}

}  // namespace PlexaTools::UI
