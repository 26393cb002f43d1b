/*
 * Holds the sprite of a UI graphic and answers what to draw with it: which texture, and where the
 * sprite lies in that texture. Subclasses take the outer rectangle and interpolate relative
 * coordinates into it. The sprite is null-checked on every use, so each query has an answer
 * without one.
 */
#include "framework/ui/BaseSpriteImage.h"

#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace PlexaTools::UI {

void BaseSpriteImage::SetSprite(engine::Sprite* value) {
    // Setting the same sprite again must not cost a material rebuild.
    if (value == _sprite.get()) {
        return;
    }
    _sprite = value;
    SetMaterialDirty();
}

engine::Texture* BaseSpriteImage::mainTexture() const {
    if (const engine::Material* own = material(); own != nullptr) {
        if (engine::Texture* texture = own->mainTexture()) {
            return texture;
        }
    }
    if (const engine::Sprite* sprite = _sprite.get()) {
        if (engine::Texture2D* texture = sprite->texture()) {
            return texture;
        }
    }
    return &engine::Texture2D::whiteTexture();
}

engine::Vector4 BaseSpriteImage::GetOuterUvRect(bool fixBounds) const {
    const engine::Sprite* sprite = _sprite.get();
    if (sprite == nullptr) {
        return {};
    }
    engine::Vector4 outer = sprite->outerUV();
    const engine::Texture2D* texture = sprite->texture();
    if (fixBounds && texture != nullptr && texture->width() > 0 && texture->height() > 0) {
        // Half a texel in uv units: for a 64-pixel width 0.5 / 64 = 0.0078, so a full 0..1 span
        // becomes 0.0078..0.9922. The size check above keeps this from dividing by zero.
        const float halfTexelU = 0.5f / static_cast<float>(texture->width());
        const float halfTexelV = 0.5f / static_cast<float>(texture->height());
        outer = {outer.x + halfTexelU, outer.y + halfTexelV, outer.z - halfTexelU,
                 outer.w - halfTexelV};
    }
    return outer;
}

engine::Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(engine::Vector4 outerUvRect,
                                                          engine::Vector2 uv) {
    return GetAbsoluteUvFromRelated(outerUvRect, uv.x, uv.y);
}

engine::Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(engine::Vector4 outerUvRect, float u,
                                                          float v) {
    // With an outer rect of (0.25, 0.5, 0.75, 1) the relative point (0.5, 0.5) lands on (0.5,
    // 0.75).
    return {engine::Mathf::Lerp(outerUvRect.x, outerUvRect.z, u),
            engine::Mathf::Lerp(outerUvRect.y, outerUvRect.w, v)};
}

engine::Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(engine::Vector2 uv) const {
    if (_sprite.get() == nullptr) {
        return uv;
    }
    return GetAbsoluteUvFromRelated(GetOuterUvRect(false), uv);
}

}  // namespace PlexaTools::UI
