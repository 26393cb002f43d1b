#pragma once

#include "engine/ui/Graphic.h"

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {

/// A texture (a render texture, a photo) drawn over the rect through a uv rectangle.
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    Texture* texture() const;
    void SetTexture(Texture* value);
    // The part of the texture shown, in uv units.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& value);

    // Collapses the anchors to anchorMin and sizes the rect to the shown part's pixels.
    void SetNativeSize();

    Texture* mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
