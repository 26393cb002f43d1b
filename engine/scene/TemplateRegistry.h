#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Fills a new template root; any callable, so a builder can carry the data it builds from.
using TemplateBuilder = std::function<void(GameObject&)>;

/// Template builders by name; a template is built on first request and then cached.
namespace TemplateRegistry {
void Register(const std::string& name, TemplateBuilder builder);
bool Has(const std::string& name);
void Clear();
// Every registered name, sorted.
std::vector<std::string> Names();
// Builds the named template (a root of no scene that never wakes), or nullptr when unknown.
GameObject* Build(const std::string& name);
}  // namespace TemplateRegistry

}  // namespace engine
