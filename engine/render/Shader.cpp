/*
 * Keeps two process-wide tables, shader declarations by name and integer ids by property name.
 * Register fills the first, and Find or the resource loader builds a Shader holding its own copy
 * of the declaration, so registering again leaves existing shaders as they were. The constructor
 * resolves property names to ids once, and later lookups compare integers.
 */
#include "engine/render/Shader.h"

#include "engine/scene/Resources.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {

// Accessors rather than globals: other files ask for ids while statics are still being made.
std::map<std::string, ShaderDeclaration, std::less<>>& Declarations() {
    static std::map<std::string, ShaderDeclaration, std::less<>> declarations;
    return declarations;
}

// Never cleared: materials and game code keep ids in fields across restarts.
std::unordered_map<std::string, int>& PropertyIds() {
    static std::unordered_map<std::string, int> ids;
    return ids;
}

}  // namespace

// The Object base is initialised before the members, so it reads the name before the declaration
// is moved. The body must use declaration_, as the parameter has been moved from by then.
Shader::Shader(ShaderDeclaration declaration)
    : Object(declaration.name), declaration_(std::move(declaration)) {
    propertyIds_.reserve(declaration_.properties.size());
    for (const ShaderProperty& property : declaration_.properties) {
        propertyIds_.push_back(PropertyToID(property.name));
    }
}

void Shader::Register(ShaderDeclaration declaration) {
    // Copied out first, because the declaration that holds the name is itself moved into the map.
    std::string name = declaration.name;
    Declarations().insert_or_assign(std::move(name), std::move(declaration));
}

// Shaders already in the resource cache are still returned by Find, which looks there first.
void Shader::ClearRegistry() {
    Declarations().clear();
}

Shader* Shader::Find(const std::string& name) {
    // Going through the resource cache keeps Find and Resources::Load on one object per name.
    if (Object* cached = detail::FindCachedResource(std::type_index(typeid(Shader)), name)) {
        return static_cast<Shader*>(cached);
    }
    const auto it = Declarations().find(name);
    if (it == Declarations().end()) {
        return nullptr;
    }
    return &Resources::Register<Shader>(name, std::make_unique<Shader>(it->second));
}

int Shader::PropertyToID(std::string_view name) {
    auto& ids = PropertyIds();
    // Ids count up from 1, so 0 is never given out: the first name gets 1, the second 2. For a
    // known name try_emplace changes nothing and the stored id is returned.
    const auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

int Shader::FindPropertyIndex(int id) const {
    const auto it = std::find(propertyIds_.begin(), propertyIds_.end(), id);
    return it == propertyIds_.end() ? -1 : static_cast<int>(it - propertyIds_.begin());
}

int Shader::FindPropertyIndex(std::string_view name) const {
    // Asking for an unknown name still assigns it an id; the result is then -1.
    return FindPropertyIndex(PropertyToID(name));
}

const ShaderProperty* Shader::FindProperty(int id) const {
    const int index = FindPropertyIndex(id);
    return index < 0 ? nullptr : &declaration_.properties[static_cast<std::size_t>(index)];
}

std::unique_ptr<Shader> ResourceLoader<Shader>::Load(const std::string& path) {
    const auto it = Declarations().find(path);
    if (it == Declarations().end()) {
        return nullptr;
    }
    return std::make_unique<Shader>(it->second);
}

}  // namespace engine
