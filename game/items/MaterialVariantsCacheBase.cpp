/*
 * Hands out one configured copy per base material and remembers it under the base's instance id.
 * The map finds the copy, while order_ records the order of first requests for the two listing
 * methods.
 */
#include "game/items/MaterialVariantsCacheBase.h"

#include "engine/core/Assets.h"
#include "engine/render/Material.h"

engine::Material* MaterialVariantsCacheBase::GetMaterial(engine::Material* baseMaterial) {
    if (baseMaterial == nullptr) {
        return nullptr;
    }
    const auto it = _cache.find(baseMaterial->instanceId());
    if (it != _cache.end()) {
        // A destroyed variant falls through to be made again. Its id is already in order_, so it
        // isn't added twice.
        if (engine::Material* variant = it->second.second.get()) {
            return variant;
        }
    } else {
        order_.push_back(baseMaterial->instanceId());
    }
    // The copy is configured, not the base, so the shared base material keeps its settings.
    engine::Material& variant = engine::Assets::Create<engine::Material>(*baseMaterial);
    ConfigureMaterial(variant);
    _cache[baseMaterial->instanceId()] = {engine::Ref<engine::Material>(baseMaterial),
                                          engine::Ref<engine::Material>(&variant)};
    return &variant;
}

std::vector<engine::Material*> MaterialVariantsCacheBase::GetBaseMaterials() const {
    std::vector<engine::Material*> bases;
    for (const engine::InstanceId id : order_) {
        if (engine::Material* base = _cache.at(id).first.get()) {
            bases.push_back(base);
        }
    }
    return bases;
}

// Destroyed entries are skipped here and in GetBaseMaterials separately, so the two lists can
// differ in length and their indices need not match.
std::vector<engine::Material*> MaterialVariantsCacheBase::GetMaterialVariants() const {
    std::vector<engine::Material*> variants;
    for (const engine::InstanceId id : order_) {
        if (engine::Material* variant = _cache.at(id).second.get()) {
            variants.push_back(variant);
        }
    }
    return variants;
}
