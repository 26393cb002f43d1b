#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

template <class T>
struct ResourceLoader;

/// A texture made in code or loaded from a PNG under the content folder (size only).
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, std::string name = "Texture2D");
    Texture2D(const Texture2D& other) = default;

    // A shared 4x4 white texture, made again after the engine shuts down.
    static Texture2D& whiteTexture();

    // Changes the size; pixels are not kept (there are none here).
    void Reinitialize(int width, int height) { SetSizeChecked(width, height); }
};

/// Textures load from `textures/<path>.png` under the content folder; the PNG header gives the
/// size. A missing file is a quiet miss; a file that is not a PNG logs one error.
template <>
struct ResourceLoader<Texture2D> {
    static std::unique_ptr<Texture2D> Load(const std::string& path);
};

}  // namespace engine
