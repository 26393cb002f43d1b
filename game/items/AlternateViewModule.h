#pragma once

#include "game/items/ItemModule.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Material;
class Mesh;
}  // namespace engine

/// Gives a newly generated item one of several authored looks by weighted chance.
class AlternateViewModule : public ItemModule {
public:
    /// One look; a missing mesh or material keeps the item's own.
    struct AlternateView {
        engine::Ref<engine::Mesh> Mesh;
        engine::Ref<engine::Material> Material;
        float OddsWeight = 0.0f;
    };

    void SetViews(std::vector<AlternateView> views) { _views = std::move(views); }
    const std::vector<AlternateView>& Views() const { return _views; }

    // The item's own look weighs 1 against the views' weights.
    void TrySelectView();

private:
    std::vector<AlternateView> _views;
};
