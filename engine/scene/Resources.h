#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace engine {

/// How a resource of type T is made from its path; each asset kind specialises it with
/// `static std::unique_ptr<T> Load(const std::string& path)` (nullptr when missing).
template <class T>
struct ResourceLoader;

namespace detail {
Object* FindCachedResource(std::type_index type, const std::string& path);
void CacheResource(std::type_index type, const std::string& path, Object& asset);
void ClearResourceCache();
}  // namespace detail

/// Resources by relative path: registries first (templates, registered assets), then files
/// under the content folder. A found resource is cached; a miss is looked up again next time.
namespace Resources {

// Relative, '/'-separated, no "..", no leading '/', no drive letter.
bool IsValidPath(std::string_view path);
// The content file for a relative path (no check that it exists).
std::string ContentFile(const std::string& relativePath);

template <class T>
T* Load(const std::string& path) {
    if (!IsValidPath(path)) {
        return nullptr;
    }
    if (Object* cached = detail::FindCachedResource(std::type_index(typeid(T)), path)) {
        return static_cast<T*>(cached);
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        GameObject* built = TemplateRegistry::Build(path);
        if (built != nullptr) {
            detail::CacheResource(std::type_index(typeid(T)), path, *built);
        }
        return built;
    } else {
        std::unique_ptr<T> loaded = ResourceLoader<T>::Load(path);
        if (!loaded) {
            return nullptr;
        }
        T& asset = Assets::Adopt(std::move(loaded));
        detail::CacheResource(std::type_index(typeid(T)), path, asset);
        return &asset;
    }
}

// Makes an asset built in code loadable by path (content builders register materials so).
template <class T>
T& Register(const std::string& path, std::unique_ptr<T> asset) {
    T& adopted = Assets::Adopt(std::move(asset));
    detail::CacheResource(std::type_index(typeid(T)), path, adopted);
    return adopted;
}

// Frees one loaded asset; the next load of its path makes it again.
void Unload(Object* asset);
// Forgets cache entries whose assets are gone; `onDone` runs at the start of the next frame.
void UnloadUnused(std::function<void()> onDone = {});

}  // namespace Resources
}  // namespace engine

#include "engine/scene/SettingsAsset.h"
