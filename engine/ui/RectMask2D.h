#pragma once

#include "engine/ui/ICanvasRaycastFilter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"

namespace engine {

class RectTransform;

/// Clips the graphics below it to its rect: drawing, and hits, which only land inside it.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D& other) = default;

    RectTransform* rectTransform() const;
    // The clip area in the root canvas's local space (the canvas units the backend draws in).
    Rect canvasRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;

    void Awake() override;
};

}  // namespace engine
