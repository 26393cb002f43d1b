#pragma once

#include <string>

namespace engine {

class AnimatorController;

using AnimatorControllerBuilder = void (*)(AnimatorController&);

/// Controller builders by resource path; content registers them, `Resources::Load` builds one
/// on first request.
namespace AnimatorControllerRegistry {
void Register(const std::string& path, AnimatorControllerBuilder builder);
bool Has(const std::string& path);
AnimatorControllerBuilder Find(const std::string& path);  // nullptr when unknown
void Clear();
}  // namespace AnimatorControllerRegistry

}  // namespace engine
