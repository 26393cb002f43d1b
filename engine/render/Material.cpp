/*
 * Stores a material's property values by id and resolves reads against them. A float or vector
 * read tries the material's own map first, then the shader's declared default, then zero, while
 * texture, offset and scale reads stop at the material's maps. The main texture and colour
 * accessors are shorthands that pass fixed ids to the general ones. Integers and colours have no
 * storage of their own and go through the float and vector maps.
 */
#include "engine/render/Material.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

int MainTex() {
    // The name is resolved on the first call only; later calls reuse the id.
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

int MainColor() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

constexpr Vector4 IdentityScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

}  // namespace

Material::Material(Shader* shader)
    : Object(shader != nullptr ? shader->name() : std::string("Material")), shader_(shader) {}

Material::Material(const Material& source)
    : Object(source),
      shader_(source.shader_),
      floats_(source.floats_),
      vectors_(source.vectors_),
      textures_(source.textures_),
      textureScaleOffsets_(source.textureScaleOffsets_),
      keywords_(source.keywords_),
      renderQueue_(source.renderQueue_) {}

// Whole maps are replaced, not merged, so a value set here but absent from other is lost and reads
// as the default again.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    textureScaleOffsets_ = other.textureScaleOffsets_;
    keywords_ = other.keywords_;
    renderQueue_ = other.renderQueue_;
}

float Material::GetFloat(int id) const {
    if (const auto it = floats_.find(id); it != floats_.end()) {
        return it->second;
    }
    const Shader* shader = shader_.get();
    const ShaderProperty* property = shader != nullptr ? shader->FindProperty(id) : nullptr;
    return property != nullptr ? property->defaultFloat : 0.0f;
}

int Material::GetInt(int id) const {
    // Truncation is towards zero: 2.9 gives 2 and -2.9 gives -2.
    const float value = std::trunc(GetFloat(id));
    // Out-of-range floats (set through SetFloat) saturate instead of overflowing the cast.
    if (!(value > static_cast<float>(std::numeric_limits<int>::min()))) {
        // The negated comparison above is also true for NaN, which therefore ends here and reads
        // as 0.
        return std::isnan(value) ? 0 : std::numeric_limits<int>::min();
    }
    // As a float, the largest int rounds up to 2147483648, so equality must saturate too; the next
    // float below, 2147483520, still fits the cast.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

Vector4 Material::GetVector(int id) const {
    if (const auto it = vectors_.find(id); it != vectors_.end()) {
        return it->second;
    }
    const Shader* shader = shader_.get();
    const ShaderProperty* property = shader != nullptr ? shader->FindProperty(id) : nullptr;
    return property != nullptr ? property->defaultVector : Vector4{};
}

Texture* Material::GetTexture(int id) const {
    const auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second.get();
}

void Material::SetTextureOffset(int id, Vector2 value) {
    // The identity entry is inserted only if the id has none, so setting just an offset leaves the
    // scale at 1, 1 rather than 0, 0, and an earlier scale survives.
    auto [it, added] = textureScaleOffsets_.try_emplace(id, IdentityScaleOffset);
    it->second.z = value.x;
    it->second.w = value.y;
}

Vector2 Material::GetTextureOffset(int id) const {
    const auto it = textureScaleOffsets_.find(id);
    return it == textureScaleOffsets_.end() ? Vector2{} : Vector2{it->second.z, it->second.w};
}

void Material::SetTextureScale(int id, Vector2 value) {
    auto [it, added] = textureScaleOffsets_.try_emplace(id, IdentityScaleOffset);
    it->second.x = value.x;
    it->second.y = value.y;
}

Vector2 Material::GetTextureScale(int id) const {
    const auto it = textureScaleOffsets_.find(id);
    return it == textureScaleOffsets_.end() ? Vector2{1.0f, 1.0f}
                                            : Vector2{it->second.x, it->second.y};
}

bool Material::HasProperty(int id) const {
    const Shader* shader = shader_.get();
    return shader != nullptr && shader->HasProperty(id);
}

Texture* Material::mainTexture() const {
    return GetTexture(MainTex());
}
void Material::SetMainTexture(Texture* value) {
    SetTexture(MainTex(), value);
}
Vector2 Material::mainTextureOffset() const {
    return GetTextureOffset(MainTex());
}
void Material::SetMainTextureOffset(Vector2 value) {
    SetTextureOffset(MainTex(), value);
}
Vector2 Material::mainTextureScale() const {
    return GetTextureScale(MainTex());
}
void Material::SetMainTextureScale(Vector2 value) {
    SetTextureScale(MainTex(), value);
}
Color Material::color() const {
    return GetColor(MainColor());
}
void Material::SetColor(Color value) {
    SetColor(MainColor(), value);
}

void Material::DisableKeyword(std::string_view keyword) {
    // The set's transparent comparator lets the string_view be looked up without building a
    // string.
    if (const auto it = keywords_.find(keyword); it != keywords_.end()) {
        keywords_.erase(it);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}

int Material::renderQueue() const {
    // Any negative value, not just -1, defers to the shader; with no shader the queue is 2000.
    if (renderQueue_ >= 0) {
        return renderQueue_;
    }
    const Shader* shader = shader_.get();
    return shader != nullptr ? shader->renderQueue() : 2000;
}

std::unique_ptr<Material> ResourceLoader<Material>::Load(const std::string& /*path*/) {
    return nullptr;
}

}  // namespace engine
