/*
 * Draws the shade around a focused rectangle with its own texture instead of a sprite. Geometry
 * setters mark the vertices dirty and SetTexture marks the material, so a change rebuilds just the
 * part it affects. On a vertex rebuild OnPopulateMesh copies the current fields into a parameter
 * block and leaves the geometry to the shared builder.
 */
#include "framework/ui/RectHoleShade.h"

#include "framework/ui/detail/RectHoleMesh.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace PlexaTools::UI {

void RectHoleShade::SetMargin(float value) {
    _margin = value;
    SetVerticesDirty();
}

void RectHoleShade::SetPadding(float value) {
    _padding = value;
    SetVerticesDirty();
}

void RectHoleShade::SetRectLerp(float value) {
    _rectLerp = value;
    SetVerticesDirty();
}

void RectHoleShade::SetFocusedRect(engine::Rect value) {
    _rect = value;
    SetVerticesDirty();
}

void RectHoleShade::SetFocusedRectCenter(engine::Vector2 value) {
    _rect.SetCenter(value);
    SetVerticesDirty();
}

void RectHoleShade::SetFocusedRectSize(engine::Vector2 value) {
    _rect.width = value.x;
    _rect.height = value.y;
    SetVerticesDirty();
}

engine::Rect RectHoleShade::PaddingRect() const { return detail::GrowRect(_rect, -_padding); }

engine::Rect RectHoleShade::MarnigRect() const { return detail::GrowRect(_rect, _margin); }

engine::TweenRef RectHoleShade::DoLerpRect(float value, float duration) {
    const engine::Ref<RectHoleShade> self(this);
    // The tween writes through SetRectLerp rather than the field, so that its steps mark the
    // vertices for rebuild.
    return engine::Tween::To<float>([self] { return self->RectLerp(); },
                                    [self](float lerp) { self->SetRectLerp(lerp); }, value,
                                    duration)
        .SetTarget(self);
}

void RectHoleShade::SetTexture(engine::Texture2D* value) {
    // Setting the same texture again costs no material rebuild.
    if (value == _texture.get()) {
        return;
    }
    _texture = value;
    SetMaterialDirty();
}

engine::Texture* RectHoleShade::mainTexture() const {
    engine::Texture2D* texture = _texture.get();
    // A fallback is needed because the texture is optional; the result here is never null.
    return texture != nullptr ? texture : &engine::Texture2D::whiteTexture();
}

void RectHoleShade::OnPopulateMesh(engine::VertexHelper& vh) {
    detail::RectHoleParams params;
    params.graphicRect = rectTransform()->rect();
    params.focusedRect = _rect;
    params.margin = _margin;
    params.padding = _padding;
    params.rectLerp = _rectLerp;
    // The padding goes to the builder without the limit that RectHoleImage asks for. No UV mapping
    // is set either, so the parameter block keeps its default one.
    params.limitPadding = false;
    params.color = color();
    detail::BuildRectHoleMesh(vh, params);
}

}  // namespace PlexaTools::UI
