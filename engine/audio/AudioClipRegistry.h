#pragma once

#include <optional>
#include <string>

namespace engine {

/// Clip lengths by resource path for sounds that content declares without a file.
namespace AudioClipRegistry {
void Register(const std::string& path, float lengthSeconds);
bool Has(const std::string& path);
std::optional<float> Find(const std::string& path);
void Clear();
}  // namespace AudioClipRegistry

}  // namespace engine
