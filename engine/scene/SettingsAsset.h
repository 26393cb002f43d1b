#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"

namespace engine {

template <class T>
struct ResourceLoader;

namespace detail {
// The text of a content file, or nothing when there is no such file.
std::optional<std::string> ReadContentFile(const std::string& relativePath);
}  // namespace detail

/// Settings assets: an Object with a member table, read from `settings/<name>.json` under the
/// content folder. A missing file is a miss; a malformed one logs one error naming the asset.
template <class T>
    requires Json::HasMembers<T> && std::is_base_of_v<Object, T>
struct ResourceLoader<T> {
    static std::unique_ptr<T> Load(const std::string& name) {
        const std::optional<std::string> text = detail::ReadContentFile("settings/" + name + ".json");
        if (!text) {
            return nullptr;
        }
        auto asset = std::make_unique<T>();
        const Result<void> read = Json::Populate(*asset, *text, Json::Mode::SavedRecord);
        if (!read) {
            Log::Error("settings asset '" + name + "' is unreadable: " + read.error());
            return nullptr;
        }
        asset->SetName(name.substr(name.find_last_of('/') + 1));
        if constexpr (requires { asset->OnLoaded(); }) {
            asset->OnLoaded();
        }
        return asset;
    }
};

}  // namespace engine
