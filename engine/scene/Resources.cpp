/*
 * Backs the Load template: it checks the path, looks in the cache, and on a miss builds or reads
 * the asset and records it here. The cache stores instance ids, not pointers, and owns nothing, so
 * an asset destroyed elsewhere is noticed at the next lookup. Unloading removes the entries first
 * and then disposes of the asset.
 */
#include "engine/scene/Resources.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <map>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/detail/SceneQueue.h"

namespace engine {
namespace {

using Key = std::pair<std::type_index, std::string>;

// The type is part of the key, so one path can hold, say, a Texture2D and a Sprite side by side.
std::map<Key, InstanceId>& Cache() {
    static std::map<Key, InstanceId> cache;
    return cache;
}

}  // namespace

namespace detail {

// Binary mode keeps the bytes as they are on disk. An empty file yields an empty string, which
// callers can tell apart from a file that could not be opened.
std::optional<std::string> ReadContentFile(const std::string& relativePath) {
    std::ifstream file(Resources::ContentFile(relativePath), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Object* FindCachedResource(std::type_index type, const std::string& path) {
    auto& cache = Cache();
    const auto it = cache.find({type, path});
    if (it == cache.end()) {
        return nullptr;
    }
    Object* object = LookupLive(it->second);
    // The id outlived its asset; dropping the entry makes the caller load the path again.
    if (object == nullptr) {
        cache.erase(it);
    }
    return object;
}

// An existing entry for the same type and path is replaced; the asset it named is not destroyed
// here.
void CacheResource(std::type_index type, const std::string& path, Object& asset) {
    Cache()[{type, path}] = asset.instanceId();
}

void ClearResourceCache() { Cache().clear(); }

}  // namespace detail

namespace Resources {

bool IsValidPath(std::string_view path) {
    const auto refuse = [&](const char* why) {
        Log::Error("Resources: refused path '" + std::string(path) + "': " + why);
        return false;
    };
    if (path.empty()) {
        return refuse("empty");
    }
    if (path.front() == '/' || path.front() == '\\') {
        return refuse("absolute");
    }
    // isalpha is undefined for negative values, hence the cast for characters above 127.
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        return refuse("drive letter");
    }
    if (path.find('\\') != std::string_view::npos) {
        return refuse("backslash");
    }
    // Compares whole segments, so "a/../b" is refused at its second segment while "a..b" passes.
    // After a trailing slash, start equals the size, which substr still accepts as an empty
    // segment.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            return refuse("'..'");
        }
        start = end + 1;
    }
    return true;
}

std::string ContentFile(const std::string& relativePath) {
    return Application::contentPath() + "/" + relativePath;
}

void Unload(Object* asset) {
    if (asset == nullptr) {
        return;
    }
    // Must run while the asset is alive, as its id is read here. It drops every path the asset was
    // cached under.
    std::erase_if(Cache(), [&](const auto& entry) { return entry.second == asset->instanceId(); });
    if (auto* go = dynamic_cast<GameObject*>(asset)) {
        // A template never woke: it goes without hooks, and the next load builds it afresh.
        if (go->IsTemplate() && go->transform().parent() == nullptr) {
            std::unique_ptr<GameObject> owned = detail::DetachFromOwner(*go);
        }
        // Other game objects, such as those living in a scene or a template's children, lose only
        // their cache entries and are not destroyed.
        return;
    }
    DestroyImmediate(asset);
}

void UnloadUnused(std::function<void()> onDone) {
    std::erase_if(Cache(),
                  [](const auto& entry) { return detail::LookupLive(entry.second) == nullptr; });
    if (onDone) {
        // Completion comes from the frame loop, never inside the call.
        detail::CallAtNextFrameStart(std::move(onDone));
    }
}

}  // namespace Resources
}  // namespace engine
