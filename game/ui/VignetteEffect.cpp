/*
 * Fades one image under a UI root in and out by tweening its alpha. The constructor loads a
 * template, clones its image under the root and leaves the clone transparent and inactive. Showing
 * and hiding first kill the fade already running on that image, then either set the end state at
 * once or start a new fade. The image handle is the only state; while it is empty, showing and
 * hiding do nothing.
 */
#include "game/ui/VignetteEffect.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace {

// Reads the whole colour and writes it back with a new alpha, so the tint set on the image
// survives every fade.
void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

VignetteEffect::VignetteEffect(engine::RectTransform& root) : ScreenEffectBase(root) {
    const engine::GameObject* source =
        engine::Resources::Load<engine::GameObject>(VignetteObjectPath);
    const engine::Image* image =
        source != nullptr ? source->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr) {
        engine::Log::Error(std::string("Failed to load resource at path '") + VignetteObjectPath +
                           "'");
        // Leaving here keeps _vignetteObject empty, which Show and Hide test before they touch
        // anything.
        return;
    }
    engine::Image* copy = engine::Instantiate(*image, &root);
    if (copy == nullptr) {
        return;
    }
    _vignetteObject = copy;
    // With stretched anchors a zero size delta makes the image exactly as large as its root.
    if (engine::RectTransform* rect = copy->rectTransform()) {
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    copy->transform().SetAsFirstSibling();
    copy->transform().SetLocalScale(engine::Vector3::one());
    // Transparent and inactive is also the state a finished hide leaves behind, so the first
    // animated show rises from 0 like later ones.
    SetAlpha(*copy, 0.0f);
    copy->gameObject().SetActive(false);
}

// Finds the fade by its id. FadeTo tags its tween with a Ref to the same image, so both places
// must keep using the same key.
void VignetteEffect::KillTweens() const {
    if (engine::Image* image = _vignetteObject.get()) {
        engine::Tweens::Kill(engine::Ref<engine::Image>(image));
    }
}

void VignetteEffect::Show(bool animated) {
    // A hide still in progress would otherwise go on lowering the alpha and, at its end,
    // deactivate the image just shown.
    KillTweens();
    engine::Image* image = _vignetteObject.get();
    if (image == nullptr) {
        return;
    }
    if (!animated) {
        SetAlpha(*image, 1.0f);
        image->gameObject().SetActive(true);
        return;
    }
    image->gameObject().SetActive(true);
    FadeTo(1.0f, false, false);
}

void VignetteEffect::Hide(bool animated, bool autoDrop) {
    KillTweens();
    engine::Image* image = _vignetteObject.get();
    if (image == nullptr) {
        return;
    }
    if (!animated) {
        SetAlpha(*image, 0.0f);
        image->gameObject().SetActive(false);
        if (autoDrop) {
            Drop();
        }
        return;
    }
    FadeTo(0.0f, true, autoDrop);
}

void VignetteEffect::FadeTo(float alpha, bool deactivateAndDrop, bool autoDrop) {
    engine::Image* image = _vignetteObject.get();
    const engine::Ref<engine::Image> ref(image);
    const engine::TweenRef tween =
        engine::Tween::To<float>([ref] { return ref ? ref->color().a : 0.0f; },
                                 [ref](float value) {
                                     if (engine::Image* live = ref.get()) {
                                         SetAlpha(*live, value);
                                     }
                                 },
                                 alpha, AnimationDuration)
            .SetId(ref)
            .SetTarget(engine::Ref<engine::Object>(image));
    if (!deactivateAndDrop) {
        return;
    }
    // The effect is a plain object the HUD owns for the whole run; the image handle is all the
    // callback needs to finish the hide.
    tween.OnComplete([ref, autoDrop] {
        if (engine::Image* live = ref.get()) {
            live->gameObject().SetActive(false);
            if (autoDrop) {
                engine::Destroy(&live->gameObject());
            }
        }
    });
}

// Destroys the whole game object, not just its image component, then empties the handle so that a
// second call finds nothing to destroy.
void VignetteEffect::Drop() {
    if (engine::Image* image = _vignetteObject.get()) {
        engine::Destroy(&image->gameObject());
    }
    _vignetteObject.Reset();
}
