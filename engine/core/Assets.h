#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {
Object& AdoptAsset(std::unique_ptr<Object> asset);
void FreeAsset(Object& asset);
void FreeAllAssets();
}  // namespace detail

/// Meshes, materials, textures and other assets made at run time; they live until
/// `DestroyImmediate` or engine shutdown.
namespace Assets {
template <class T, class... Args>
T& Create(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "assets are Objects");
    return static_cast<T&>(detail::AdoptAsset(std::make_unique<T>(std::forward<Args>(args)...)));
}
template <class T>
T& Adopt(std::unique_ptr<T> asset) {
    return static_cast<T&>(detail::AdoptAsset(std::move(asset)));
}
}  // namespace Assets

}  // namespace engine
