/*
 * Turns a registered name into a template object. Each Build call runs the builder afresh on a new
 * root; reuse comes from the cache in Resources::Load, not from here.
 */
#include "engine/scene/TemplateRegistry.h"

#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::TemplateRegistry {
namespace {
std::map<std::string, TemplateBuilder>& Builders() {
    static std::map<std::string, TemplateBuilder> builders;
    return builders;
}
}  // namespace

void Register(const std::string& name, TemplateBuilder builder) {
    Builders()[name] = std::move(builder);
}

bool Has(const std::string& name) {
    return Builders().count(name) > 0;
}

void Clear() {
    Builders().clear();
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) {
        names.push_back(name);
    }
    return names;
}

GameObject* Build(const std::string& name) {
    const auto it = Builders().find(name);
    if (it == Builders().end()) {
        // Null without a log, so the caller decides what a miss means.
        return nullptr;
    }
    // "enemies/orc" names the root "orc"; a name without a slash is used whole.
    const std::string leaf = name.substr(name.find_last_of('/') + 1);
    const Ref<GameObject> root = GameObject::CreateTemplate(leaf);
    try {
        it->second(*root.get());
    } catch (const std::exception& error) {
        // A throwing builder is logged and the partly built root is still returned, so
        // Resources::Load will cache it.
        Log::Exception(error, "building template '" + name + "'");
    }
    return root.get();
}

}  // namespace engine::TemplateRegistry
