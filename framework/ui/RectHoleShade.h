#pragma once

#include "engine/ui/Graphic.h"

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenRef.h"
#include "engine/render/Texture2D.h"

namespace PlexaTools::UI {

/// Darkens everything around a rectangular hole with a soft edge, drawn with a plain texture
/// whose centre is clear and whose border is shade-coloured.
class RectHoleShade : public engine::Graphic {
public:
    // Every setter stores the value as given and marks the vertices for rebuild.
    float Margin() const { return _margin; }
    void SetMargin(float value);
    float Padding() const { return _padding; }
    void SetPadding(float value);
    // 0 puts the hole over the whole graphic, 1 on the focused rectangle.
    float RectLerp() const { return _rectLerp; }
    void SetRectLerp(float value);
    // In the graphic's local coordinates, (x, y) the lower-left corner.
    engine::Rect FocusedRect() const { return _rect; }
    void SetFocusedRect(engine::Rect value);
    engine::Vector2 FocusedRectCenter() const { return _rect.center(); }
    // Moves the rectangle, keeping its size.
    void SetFocusedRectCenter(engine::Vector2 value);
    engine::Vector2 FocusedRectSize() const { return _rect.size(); }
    // Keeps the lower-left corner.
    void SetFocusedRectSize(engine::Vector2 value);
    // The focused rectangle shrunk by the padding, as authored (no limit, no lerp).
    engine::Rect PaddingRect() const;
    // The focused rectangle grown by the margin, as authored.
    engine::Rect MarnigRect() const;
    // A tween of RectLerp to `value` on scaled time; the caller adds ease, delay or callbacks.
    engine::TweenRef DoLerpRect(float value, float duration);

    engine::Texture2D* Texture() const { return _texture.get(); }
    // A change marks the material for rebuild.
    void SetTexture(engine::Texture2D* value);
    // The texture set, else the plain white one.
    engine::Texture* mainTexture() const override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    engine::Rect _rect;
    float _margin = 100.0f;
    float _padding = 0.0f;
    float _rectLerp = 1.0f;
    engine::Ref<engine::Texture2D> _texture;
};

}  // namespace PlexaTools::UI
