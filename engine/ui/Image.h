#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {

class Sprite;

/// A sprite drawn over the rect, whole or partly filled. Without a sprite it is a plain quad in
/// its colour (or, with no mesh wanted, an invisible touch area through a clear colour).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Filled };
    // Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
    // 2 top, 3 left.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Image() = default;
    Image(const Image& other) = default;

    Sprite* sprite() const;
    void SetSprite(Sprite* value);
    Type type() const { return type_; }
    void SetType(Type value);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    // Clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    // Draws the sprite at its own aspect, shrunk into the rect towards the pivot.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);

    // Collapses the anchors to anchorMin and sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    Texture* mainTexture() const override;
    // The sprite's pixel size; 0 without a sprite.
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    // The part of the rect the sprite covers.
    Rect DrawingRect() const;
    void PopulateFilled(VertexHelper& vh, const Rect& area) const;
    void PopulateRadial(VertexHelper& vh, const Rect& area) const;

    Ref<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
