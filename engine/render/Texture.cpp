/*
 * Rejects a width or height below 1 before storing it, at construction and on later resizes alike.
 */
#include "engine/render/Texture.h"

#include "engine/core/UsageError.h"

namespace engine {

Texture::Texture(std::string name, int width, int height) : Object(std::move(name)) {
    SetSizeChecked(width, height);
}

void Texture::SetSizeChecked(int width, int height) {
    if (width < 1 || height < 1) {
        throw UsageError("Texture '" + name() + "': size " + std::to_string(width) + "x" +
                         std::to_string(height) + " is not positive");
    }
    // Stored only once both values pass, so a resize that throws leaves the old size intact.
    width_ = width;
    height_ = height;
}

// The divisors are at least 1 by the size check; a 4x4 texture gives 0.25 for each axis.
Vector2 Texture::texelSize() const {
    return {1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)};
}

}  // namespace engine
