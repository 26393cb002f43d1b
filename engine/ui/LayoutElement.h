/*
 * Stores layout sizes set by hand and reports them through ILayoutElement. The setters mark
 * nothing dirty; a new value counts the next time a layout asks.
 */
#pragma once

#include "engine/ui/ILayoutElement.h"

#include "engine/core/Behaviour.h"

namespace engine {

/// Overrides the sizes the other elements on its object ask for; -1 leaves a size to them.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement& other) = default;

    // On: layout groups leave this object out and leave it where it is.
    bool ignoreLayout() const { return ignoreLayout_; }
    // LayoutGroup reads this whenever it collects its children, and only heeds it while this
    // component is enabled.
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }

    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { minWidth_ = value; }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { minHeight_ = value; }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value) { layoutPriority_ = value; }

private:
    bool ignoreLayout_ = false;
    // Starts at -1, unlike the interface's 0 for minimum and preferred sizes, because 0 would be a
    // real request for no room.
    float minWidth_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // One above the interface's default of 0, so a size set here wins over that of an Image on the
    // same object.
    int layoutPriority_ = 1;
};

}  // namespace engine
