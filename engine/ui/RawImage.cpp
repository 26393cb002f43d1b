/*
 * Draws one texture as a single tinted quad, with uvRect_ choosing the part that is sampled. The
 * setters return early on an equal value and otherwise mark only what the change affects: the
 * material for a texture, the vertices for a uv rect.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine {

Texture* RawImage::texture() const {
    return texture_.get();
}

void RawImage::SetTexture(Texture* value) {
    if (texture_ == Ref<Texture>(value)) {
        return;
    }
    texture_ = value;
    SetMaterialDirty();
}

void RawImage::SetUvRect(const Rect& value) {
    if (value == uvRect_) {
        return;
    }
    uvRect_ = value;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    const Texture* shown = texture();
    RectTransform* rect = rectTransform();
    if (shown == nullptr || rect == nullptr) {
        return;
    }
    // With the anchors together, sizeDelta alone is the size: a 256x128 texture with uv size 0.5x1
    // gives 128x128.
    RectTransform::Placement placement = rect->placement();
    placement.anchorMax = placement.anchorMin;
    placement.sizeDelta = {static_cast<float>(shown->width()) * uvRect_.width,
                           static_cast<float>(shown->height()) * uvRect_.height};
    rect->SetPlacement(placement);
}

Texture* RawImage::mainTexture() const {
    if (Texture* shown = texture()) {
        return shown;
    }
    const Material* own = material();
    Texture* fromMaterial = own != nullptr ? own->mainTexture() : nullptr;
    // The white fallback keeps the result from being null, so an image without a texture shows its
    // plain colour.
    return fromMaterial != nullptr ? fromMaterial : &Texture2D::whiteTexture();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect area = rectTransform()->rect();
    const Color32 tint = color();
    vh.AddVert({area.xMin(), area.yMin(), 0.0f}, tint, {uvRect_.xMin(), uvRect_.yMin()});
    vh.AddVert({area.xMin(), area.yMax(), 0.0f}, tint, {uvRect_.xMin(), uvRect_.yMax()});
    vh.AddVert({area.xMax(), area.yMax(), 0.0f}, tint, {uvRect_.xMax(), uvRect_.yMax()});
    vh.AddVert({area.xMax(), area.yMin(), 0.0f}, tint, {uvRect_.xMax(), uvRect_.yMin()});
    // Both triangles share the diagonal from vertex 0 to 2; the indices count on `vh` starting
    // empty.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
