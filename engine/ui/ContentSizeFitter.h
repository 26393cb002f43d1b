#pragma once

#include "engine/ui/ILayoutElement.h"

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

/// Sizes its own rect to what the layout elements on its object ask for, at each canvas update.
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter();
    ContentSizeFitter(const ContentSizeFitter& other) = default;

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode value) { horizontalFit_ = value; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode value) { verticalFit_ = value; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
