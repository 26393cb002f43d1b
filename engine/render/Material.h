#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace engine {

template <class T>
struct ResourceLoader;

/// A shader plus property values and enabled keywords. Properties go by id or by name.
class Material : public Object {
public:
    explicit Material(Shader* shader);
    // An independent copy: same name, shader, values and keywords.
    Material(const Material& source);

    Shader* shader() const { return shader_.get(); }
    void SetShader(Shader* shader) { shader_ = shader; }
    // Takes every value and keyword of other; the shader stays.
    void CopyPropertiesFromMaterial(const Material& other);

    // Properties. A value set for a property the shader does not declare is still stored and
    // read back. An unset property reads the shader's default, else zero (a null texture).
    // Ints share the float storage, as shader ints are floats.
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) {
        SetFloat(Shader::PropertyToID(name), value);
    }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    int GetInt(int id) const;
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    // Colours and vectors share storage too: a colour reads back as a vector and the reverse.
    void SetColor(int id, Color value) { vectors_[id] = static_cast<Vector4>(value); }
    void SetColor(std::string_view name, Color value) {
        SetColor(Shader::PropertyToID(name), value);
    }
    Color GetColor(int id) const { return Color::FromVector4(GetVector(id)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetVector(int id, Vector4 value) { vectors_[id] = value; }
    void SetVector(std::string_view name, Vector4 value) {
        SetVector(Shader::PropertyToID(name), value);
    }
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    void SetTexture(int id, Texture* value) { textures_[id] = value; }
    void SetTexture(std::string_view name, Texture* value) {
        SetTexture(Shader::PropertyToID(name), value);
    }
    Texture* GetTexture(int id) const;
    Texture* GetTexture(std::string_view name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    void SetTextureOffset(int id, Vector2 value);
    void SetTextureOffset(std::string_view name, Vector2 value) {
        SetTextureOffset(Shader::PropertyToID(name), value);
    }
    Vector2 GetTextureOffset(int id) const;
    Vector2 GetTextureOffset(std::string_view name) const {
        return GetTextureOffset(Shader::PropertyToID(name));
    }
    void SetTextureScale(int id, Vector2 value);
    void SetTextureScale(std::string_view name, Vector2 value) {
        SetTextureScale(Shader::PropertyToID(name), value);
    }
    Vector2 GetTextureScale(int id) const;
    Vector2 GetTextureScale(std::string_view name) const {
        return GetTextureScale(Shader::PropertyToID(name));
    }
    // From the shader's declared list only; false without a shader.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const {
        return HasProperty(Shader::PropertyToID(name));
    }

    // The conventional "_MainTex" and "_Color" properties.
    Texture* mainTexture() const;
    void SetMainTexture(Texture* value);
    Vector2 mainTextureOffset() const;
    void SetMainTextureOffset(Vector2 value);
    Vector2 mainTextureScale() const;
    void SetMainTextureScale(Vector2 value);
    Color color() const;
    void SetColor(Color value);

    // Keywords: any name may be enabled, declared by the shader or not.
    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // Enabled keywords in name order.
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    // The shader's queue unless set; -1 goes back to the shader's.
    int renderQueue() const;
    void SetRenderQueue(int value) { renderQueue_ = value; }

private:
    Ref<Shader> shader_;
    std::map<int, float> floats_;
    std::map<int, Vector4> vectors_;
    std::map<int, Ref<Texture>> textures_;
    std::map<int, Vector4> textureScaleOffsets_;  // scale in xy, offset in zw
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = -1;
};

/// Materials come from the registry (`Resources::Register`); there are no material files.
template <>
struct ResourceLoader<Material> {
    static std::unique_ptr<Material> Load(const std::string& path);
};

}  // namespace engine
