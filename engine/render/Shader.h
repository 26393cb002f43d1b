#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector4.h"

namespace engine {

template <class T>
struct ResourceLoader;

enum class ShaderPropertyType { Color, Vector, Float, Range, Texture, Int };

/// One declared shader property and its default.
struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    float defaultFloat = 0.0f;   // Float, Range and Int
    Vector4 defaultVector;       // Color and Vector
    std::string defaultTexture;  // Texture: "white", "black", "bump"... (informative)
};

/// What content declares for a shader: its name, properties and keywords.
struct ShaderDeclaration {
    std::string name;
    std::vector<ShaderProperty> properties;
    std::vector<std::string> keywords;
    int renderQueue = 2000;
};

/// A shader as data: materials read its declared properties, defaults and keywords.
class Shader : public Object {
public:
    explicit Shader(ShaderDeclaration declaration);
    Shader(const Shader& other) = default;

    // The registry outlives engine restarts, as scene registries do; a later declaration of a
    // name replaces the earlier one for shaders made after it.
    static void Register(ShaderDeclaration declaration);
    static void ClearRegistry();
    // The one shader of that name (made on first request, cached with the resources), or
    // nullptr for a name never registered.
    static Shader* Find(const std::string& name);
    // The same id for the same name for the whole run, whatever the engine does meanwhile.
    static int PropertyToID(std::string_view name);

    const std::vector<ShaderProperty>& properties() const { return declaration_.properties; }
    int GetPropertyCount() const { return static_cast<int>(declaration_.properties.size()); }
    // Index into properties(), or -1 when not declared.
    int FindPropertyIndex(int id) const;
    int FindPropertyIndex(std::string_view name) const;
    // nullptr when not declared.
    const ShaderProperty* FindProperty(int id) const;
    bool HasProperty(int id) const { return FindPropertyIndex(id) >= 0; }
    const std::vector<std::string>& keywords() const { return declaration_.keywords; }
    int renderQueue() const { return declaration_.renderQueue; }
    bool isSupported() const { return true; }

private:
    ShaderDeclaration declaration_;
    std::vector<int> propertyIds_;  // parallel to properties()
};

/// Shaders load from the registry by name; there are no shader files.
template <>
struct ResourceLoader<Shader> {
    static std::unique_ptr<Shader> Load(const std::string& path);
};

}  // namespace engine
