#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace PlexaTools::UI {

/// Base of the procedural UI graphics drawn with a sprite: the texture to draw with and the
/// mapping of relative texture coordinates onto the sprite's part of its texture.
class BaseSpriteImage : public engine::Graphic {
public:
    engine::Sprite* Sprite() const { return _sprite.get(); }
    // A change marks the material for rebuild; the vertices follow at their next rebuild.
    void SetSprite(engine::Sprite* value);

    // The material's main texture, else the sprite's, else the plain white one.
    engine::Texture* mainTexture() const override;

protected:
    // (uMin, vMin, uMax, vMax) of the sprite, zero without one; `fixBounds` moves each side half
    // a texel inwards.
    engine::Vector4 GetOuterUvRect(bool fixBounds) const;
    // uv (clamped to 0..1) spread over the outer rect.
    static engine::Vector2 GetAbsoluteUvFromRelated(engine::Vector4 outerUvRect,
                                                    engine::Vector2 uv);
    static engine::Vector2 GetAbsoluteUvFromRelated(engine::Vector4 outerUvRect, float u, float v);
    // Over the sprite's own rect without inset; uv as it is without a sprite.
    engine::Vector2 GetAbsoluteUvFromRelated(engine::Vector2 uv) const;

private:
    engine::Ref<engine::Sprite> _sprite;
};

}  // namespace PlexaTools::UI
