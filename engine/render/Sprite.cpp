/*
 * Describes a rectangle of a texture as a sprite. The rectangle and the pivot are kept in pixels;
 * outerUV divides by the texture size to get texture coordinates, and bounds divides by
 * pixelsPerUnit_ to get local units.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Assets.h"
#include "engine/core/UsageError.h"
#include "engine/scene/Resources.h"

namespace engine {

// The pivot arrives as a fraction of the rectangle and is stored in pixels: (0.5, 0) on a 64x32
// rectangle becomes (32, 0).
Sprite::Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : Object(texture != nullptr ? texture->name() : std::string("Sprite")),
      texture_(texture),
      rect_(rect),
      pivot_{pivot.x * rect.width, pivot.y * rect.height},
      pixelsPerUnit_(pixelsPerUnit) {
    // Written as a negated comparison so that NaN is rejected along with zero and negatives;
    // bounds() divides by this value.
    if (!(pixelsPerUnit > 0.0f)) {
        throw UsageError("Sprite: pixelsPerUnit must be positive");
    }
}

Sprite& Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    return Assets::Create<Sprite>(texture, rect, pivot, pixelsPerUnit);
}

Vector4 Sprite::outerUV() const {
    const Texture2D* texture = texture_.get();
    if (texture == nullptr) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    return {rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h};
}

Bounds Sprite::bounds() const {
    const Vector2 size = rect_.size() / pixelsPerUnit_;
    // The offset from pivot to rectangle centre, as the pivot is the local origin. A 100x50
    // rectangle with pivot (0, 0) at 100 pixels per unit has size 1x0.5 and centre (0.5, 0.25).
    const Vector2 centre = (rect_.size() * 0.5f - pivot_) / pixelsPerUnit_;
    return Bounds::FromCenterSize({centre.x, centre.y, 0.0f}, {size.x, size.y, 0.0f});
}

std::unique_ptr<Sprite> ResourceLoader<Sprite>::Load(const std::string& path) {
    // The sprite shares its path with the texture it covers in full; pivot and scale are left to
    // the constructor's defaults.
    Texture2D* texture = Resources::Load<Texture2D>(path);
    if (texture == nullptr) {
        return nullptr;
    }
    const Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()),
                     static_cast<float>(texture->height())};
    return std::make_unique<Sprite>(texture, whole);
}

}  // namespace engine
