/*
 * Draws a sprite-textured mesh around a focused rectangle. The setters store their value as given
 * and mark the vertices dirty, which leads the engine to call OnPopulateMesh; that method gathers
 * the current fields into one parameter block for the shared mesh builder. DoLerpRect animates by
 * the same route, through SetRectLerp.
 */
#include "framework/ui/RectHoleImage.h"

#include "framework/ui/detail/RectHoleMesh.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace PlexaTools::UI {

void RectHoleImage::SetMargin(float value) {
    _margin = value;
    SetVerticesDirty();
}

void RectHoleImage::SetPadding(float value) {
    _padding = value;
    SetVerticesDirty();
}

void RectHoleImage::SetRectLerp(float value) {
    _rectLerp = value;
    SetVerticesDirty();
}

void RectHoleImage::SetFocusedRect(engine::Rect value) {
    _rect = value;
    SetVerticesDirty();
}

void RectHoleImage::SetFocusedRectCenter(engine::Vector2 value) {
    _rect.SetCenter(value);
    SetVerticesDirty();
}

void RectHoleImage::SetFocusedRectSize(engine::Vector2 value) {
    // The corner stays put, so the centre moves: a 100 by 50 rectangle at (10, 20) set to 60 by 30
    // shifts its centre from (60, 45) to (40, 35).
    _rect.width = value.x;
    _rect.height = value.y;
    SetVerticesDirty();
}

engine::Rect RectHoleImage::PaddingRect() const { return detail::GrowRect(_rect, -_padding); }

engine::Rect RectHoleImage::MarnigRect() const { return detail::GrowRect(_rect, _margin); }

engine::TweenRef RectHoleImage::DoLerpRect(float value, float duration) {
    const engine::Ref<RectHoleImage> self(this);
    return engine::Tween::To<float>([self] { return self->RectLerp(); },
                                    [self](float lerp) { self->SetRectLerp(lerp); }, value,
                                    duration)
        .SetTarget(self);
}

void RectHoleImage::OnPopulateMesh(engine::VertexHelper& vh) {
    detail::RectHoleParams params;
    params.graphicRect = rectTransform()->rect();
    params.focusedRect = _rect;
    params.margin = _margin;
    params.padding = _padding;
    params.rectLerp = _rectLerp;
    // RectHoleShade passes false here; this flag is a deliberate difference between the two
    // callers of the builder.
    params.limitPadding = true;
    params.color = color();
    // Without a sprite the frame is all zero, so every vertex reads the texture's corner.
    const engine::Vector4 frame = GetOuterUvRect(true);
    // The frame is captured by value, so the mapping does not depend on this method's local.
    params.mapUv = [frame](engine::Vector2 uv) { return GetAbsoluteUvFromRelated(frame, uv); };
    detail::BuildRectHoleMesh(vh, params);
}

}  // namespace PlexaTools::UI
