#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

/// Decides the scale factor of the root canvas on its object. Scaling with the screen, a screen
/// of the reference resolution gets 1, and otherwise the factor blends the width and height
/// ratios in log space: 2^lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight).
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    CanvasScaler();
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode value);
    // The factor with a constant pixel size.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);  // zero or less: refused with an error
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 value);  // a side of zero or less: refused with an error
    // 0 matches the width, 1 the height; clamped to 0..1.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float value);

    // The factor for a screen (or viewport) of this size in pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refit();

    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float matchWidthOrHeight_ = 0.0f;
};

}  // namespace engine
