#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

#include "engine/core/Bounds.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace engine {

template <class T>
struct ResourceLoader;

/// A rectangle of a texture with a pivot and a scale: data for images and sprite renderers.
class Sprite : public Object {
public:
    // `rect` in texture pixels; `pivot` normalised over the rect (0.5, 0.5 is the centre).
    Sprite(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f);
    Sprite(const Sprite& other) = default;

    // The same, as an asset in the store.
    static Sprite& Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f);

    Texture2D* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    // In pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The rect in the texture's uv space: (xMin, yMin, xMax, yMax); the whole 0..1 square without
    // a texture.
    Vector4 outerUV() const;
    // Left, bottom, right, top insets in pixels, for sliced drawing.
    Vector4 border() const { return border_; }
    void SetBorder(Vector4 value) { border_ = value; }
    // Local-space box in world units, centred on the pivot.
    Bounds bounds() const;

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

/// Registered sprites first; otherwise the whole texture at the same path, pivot at its centre,
/// 100 pixels per unit.
template <>
struct ResourceLoader<Sprite> {
    static std::unique_ptr<Sprite> Load(const std::string& path);
};

}  // namespace engine
