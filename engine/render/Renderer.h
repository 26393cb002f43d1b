#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/AuthoredFields.h"
#include "engine/render/Material.h"

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ref.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

/// Base of everything drawn with materials: slots of shared materials, and the renderer's own
/// copies made on first access through `material()`/`materials()`.
class Renderer : public Component {
public:
    Renderer() = default;
    // A copy owns copies of the source's own materials; shared ones stay shared.
    Renderer(const Renderer& other);
    ~Renderer() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    // Enabled, on an object active in the hierarchy and not destroyed.
    bool isVisible() const;

    // Shared materials, as assigned; nullptr in a slot whose material is gone.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    int materialCount() const { return static_cast<int>(slots_.size()); }

    // The renderer's own copy of the first slot, made on first access and returned from then
    // on; it dies with the renderer. nullptr when the slot is empty.
    Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    // Own copies of every slot.
    std::vector<Material*> materials();
    void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }
    // Whether this renderer made the material (through material() or materials()).
    bool Owns(const Material* material) const;

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int value) { sortingLayerID_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int value) { sortingOrder_ = value; }
    ShadowCastingMode shadowCasting() const { return shadowCasting_; }
    void SetShadowCasting(ShadowCastingMode value) { shadowCasting_ = value; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool value) { receiveShadows_ = value; }

    // World-space box of what is drawn; a point at the transform for a renderer with nothing.
    virtual Bounds bounds() const;

protected:
    // The world-space box around a local box mapped through toWorld.
    static Bounds TransformBox(const Matrix4x4& toWorld, const Bounds& local);

private:
    Material* OwnCopy(std::size_t slot);

    // Authored; a copy makes its own copies of the materials the original owns.
    std::vector<Ref<Material>> slots_;
    bool enabled_ = true;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<Renderer>(&Renderer::slots_, &Renderer::enabled_,
                                  &Renderer::sortingLayerID_, &Renderer::sortingOrder_,
                                  &Renderer::shadowCasting_, &Renderer::receiveShadows_);
    }
    // Run-time state
    std::vector<std::unique_ptr<Material>> owned_;  // kept until the renderer dies
};

}  // namespace engine
