#pragma once

namespace engine {

/// Sizes a component asks of a layout, in canvas units; -1 for a value it does not set (the
/// flexible sizes). Only active, enabled behaviours are asked.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among the elements on one object, only those of the highest priority count.
    virtual int layoutPriority() const { return 0; }
};

/// A component the canvas update asks to lay out, once per update: widths for every controller
/// first, then heights. Fitters size their own rect; layout groups place their children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
