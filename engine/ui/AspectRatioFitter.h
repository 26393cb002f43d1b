#pragma once

#include "engine/ui/ILayoutElement.h"

#include "engine/core/Behaviour.h"

namespace engine {

/// Keeps its own rect at a width-to-height ratio, at each canvas update. Fitting in or
/// enveloping the parent, it stretches its anchors over the parent and centres on it: the
/// largest rect of that ratio inside the parent, or the smallest one that covers it.
class AspectRatioFitter : public Behaviour, public ILayoutController {
public:
    enum class AspectMode {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };

    AspectRatioFitter();
    AspectRatioFitter(const AspectRatioFitter& other) = default;

    AspectMode aspectMode() const { return aspectMode_; }
    void SetAspectMode(AspectMode value) { aspectMode_ = value; }
    // Width over height; kept at 0.001 or more.
    float aspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void FitParent();

    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1.0f;
};

}  // namespace engine
