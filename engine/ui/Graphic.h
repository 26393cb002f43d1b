#pragma once

#include "engine/core/AuthoredFields.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/VertexHelper.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <tuple>

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

namespace detail {
// The canvas update's rebuild of the graphics marked dirty since the last one, each once.
void RebuildDirtyGraphics();
void ResetGraphicQueue();
}  // namespace detail

/// Something a canvas draws: a coloured mesh over its rect, with a material and a texture. A
/// change only marks it dirty; the next canvas update rebuilds each dirty graphic once, its
/// vertices through `OnPopulateMesh` and the mesh effects on its object, its material through
/// `GetModifiedMaterial` and `UpdateMaterial`. The object gets a rect transform when it wakes.
class Graphic : public Behaviour, public ICanvasRaycastFilter {
public:
    Graphic();
    // A copy starts dirty, with nothing built.
    Graphic(const Graphic& other);
    ~Graphic() override;

    // Appearance
    Color color() const { return color_; }
    void SetColor(Color value);
    // Off: hits pass through it.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // The material set, else `defaultMaterial()`.
    Material* material() const;
    void SetMaterial(Material* value);
    virtual Material* defaultMaterial() const;
    // As last rebuilt; `material()` until the first rebuild.
    Material* materialForRendering() const;
    // White unless a kind of graphic has its own.
    virtual Texture* mainTexture() const;
    // A multiplier for drawing only (a toggle's check mark fades with it); hits ignore it.
    float rendererAlpha() const { return rendererAlpha_; }
    void SetRendererAlpha(float value);

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above it.
    Canvas* canvas() const;

    // Dirty marks
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    void SetAllDirty();
    bool verticesDirty() const { return verticesDirty_; }
    bool materialDirty() const { return materialDirty_; }

    // Builds whatever is dirty, now; the canvas update calls it.
    void Rebuild();
    // The vertices and triangles as last built.
    const VertexHelper& mesh() const { return mesh_; }

    // The material to draw with, made from `baseMaterial` (the graphic's own).
    virtual Material* GetModifiedMaterial(Material* baseMaterial) { return baseMaterial; }
    // Every hit on it passes unless a kind of graphic says otherwise.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;

    // Shared by graphics without a material of their own ("UI/Default" when declared).
    static Material& defaultGraphicMaterial();

    void Awake() override;
    void OnEnable() override;

protected:
    // The rect as one quad in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // After the material rebuild.
    virtual void UpdateMaterial() {}

private:
    friend void detail::RebuildDirtyGraphics();

    void Queue();

    // Authored
    Color color_ = Color::white();
    Ref<Material> material_;
    bool raycastTarget_ = true;
    float rendererAlpha_ = 1.0f;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<Graphic>(&Graphic::color_, &Graphic::material_, &Graphic::raycastTarget_,
                                 &Graphic::rendererAlpha_);
    }

    // Run-time state
    VertexHelper mesh_;
    Ref<Material> materialForRendering_;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
    bool queued_ = false;
    bool built_ = false;  // the material has been rebuilt at least once
};

}  // namespace engine
