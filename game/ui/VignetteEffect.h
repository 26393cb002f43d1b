#pragma once

#include "game/ui/ScreenEffectBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

/// The screen-edge vignette of the horror levels: an image stretched over its root, drawn behind
/// the other HUD elements, faded in and out.
class VignetteEffect : public ScreenEffectBase {
public:
    static constexpr const char* VignetteObjectPath = "Vignette_ScreenEffect";
    static constexpr float AnimationDuration = 0.55f;

    // A missing image resource logs one line; the effect then shows nothing.
    explicit VignetteEffect(engine::RectTransform& root);

    void Show(bool animated) override;
    void Hide(bool animated, bool autoDrop) override;
    // Destroys the image; a dropped vignette cannot be shown again.
    void Drop();

    engine::Image* VignetteObject() const { return _vignetteObject.get(); }

private:
    void KillTweens() const;
    void FadeTo(float alpha, bool deactivateAndDrop, bool autoDrop);

    engine::Ref<engine::Image> _vignetteObject;
};
