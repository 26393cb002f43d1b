#pragma once

#include "engine/core/Ref.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Material;
}

/// A cache of one configured variant per base material, made on first request.
class MaterialVariantsCacheBase {
public:
    virtual ~MaterialVariantsCacheBase() = default;

    // Null for a missing base.
    engine::Material* GetMaterial(engine::Material* baseMaterial);
    std::vector<engine::Material*> GetBaseMaterials() const;
    std::vector<engine::Material*> GetMaterialVariants() const;

protected:
    virtual void ConfigureMaterial(engine::Material& material) = 0;

private:
    // Keyed by the base's instance id; a destroyed base or variant reads as missing.
    std::unordered_map<engine::InstanceId,
                       std::pair<engine::Ref<engine::Material>, engine::Ref<engine::Material>>>
        _cache;
    std::vector<engine::InstanceId> order_;
};
