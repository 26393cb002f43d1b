/*
 * Keeps the map from resource path to builder function that controller loading searches.
 */
#include "engine/anim/AnimatorControllerRegistry.h"

#include <map>

namespace engine::AnimatorControllerRegistry {
namespace {

// Built on the first call, so registering during static initialisation works in whatever order it
// runs.
std::map<std::string, AnimatorControllerBuilder>& Builders() {
    static std::map<std::string, AnimatorControllerBuilder> builders;
    return builders;
}

}  // namespace

// Registering a path again replaces its builder.
void Register(const std::string& path, AnimatorControllerBuilder builder) {
    Builders()[path] = builder;
}

bool Has(const std::string& path) {
    return Builders().contains(path);
}

AnimatorControllerBuilder Find(const std::string& path) {
    const auto it = Builders().find(path);
    return it == Builders().end() ? nullptr : it->second;
}

void Clear() {
    Builders().clear();
}

}  // namespace engine::AnimatorControllerRegistry
