#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

/// A full-screen effect that lives under a root rectangle of the HUD.
class ScreenEffectBase {
public:
    explicit ScreenEffectBase(engine::RectTransform& root) : root_(root) {}
    virtual ~ScreenEffectBase() = default;

    virtual void Show(bool animated) = 0;
    virtual void Hide(bool animated, bool autoDrop) = 0;

protected:
    engine::RectTransform* Root() const { return root_.get(); }

private:
    engine::Ref<engine::RectTransform> root_;
};
