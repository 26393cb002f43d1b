#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

/// Base of every texture: a size in pixels and sampling settings; pixels are the backend's.
class Texture : public Object {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    // One pixel in uv units.
    Vector2 texelSize() const;
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode value) { filterMode_ = value; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode value) { wrapMode_ = value; }

protected:
    // A size below 1 is a programming error (UsageError).
    Texture(std::string name, int width, int height);
    Texture(const Texture& other) = default;
    void SetSizeChecked(int width, int height);

private:
    int width_ = 1;
    int height_ = 1;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

}  // namespace engine
