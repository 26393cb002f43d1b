/*
 * Works out how many pixels one canvas unit takes and pushes each changed setting to the canvas on
 * the same object. The setters and the enable and disable hooks all end in Refit, while
 * ComputeScaleFactor only reads the settings.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/detail/CanvasUpdate.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {

CanvasScaler::CanvasScaler() {
    detail::EnsureCanvasSystem();
}

void CanvasScaler::SetUiScaleMode(ScaleMode value) {
    if (value == uiScaleMode_) {
        return;
    }
    uiScaleMode_ = value;
    Refit();
}

void CanvasScaler::SetScaleFactor(float value) {
    VENDEL_FAIL_COND(value <= 0.0f,
                     "CanvasScaler '" + gameObject().name() + "': scale factor must be positive");
    scaleFactor_ = value;
    Refit();
}

void CanvasScaler::SetReferenceResolution(Vector2 value) {
    VENDEL_FAIL_COND(value.x <= 0.0f || value.y <= 0.0f,
                     "CanvasScaler '" + gameObject().name() + "': reference resolution kept");
    referenceResolution_ = value;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    matchWidthOrHeight_ = Mathf::Clamp01(value);
    Refit();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    // A side of zero has no finite logarithm, so an empty screen gets the neutral factor 1.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return 1.0f;
    }
    // With the 800x600 reference and a match of 0.5, a 1600x600 screen gives logs 1 and 0, blended
    // to 0.5, so the factor is about 1.41.
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, matchWidthOrHeight_));
}

void CanvasScaler::OnEnable() {
    Refit();
}

void CanvasScaler::OnDisable() {
    Refit();
}

void CanvasScaler::Refit() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->FitToScreen();
    }
}

}  // namespace engine
