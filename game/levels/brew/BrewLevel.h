#pragma once

#include "game/levels/fluids/FluidBottlesLevel.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

class BrewTable;
class Cauldron;

/// Potion brewing: the player drops the ordered ingredients into the cauldron and pours the
/// ordered elixirs; the customer receives a potion of the part's elixir in the brew's colour.
class BrewLevel : public FluidBottlesLevel {
public:
    static constexpr engine::Vector2 ProgressBarPosition{0.0f, -400.0f};
    static constexpr engine::Vector3 PotionShift{0.0f, 0.0f, -3.0f};
    // The elixir of a part without brew data.
    static constexpr ElixirType DefaultElixir = ElixirType::Love;

    BrewLevel();

    ::TargetBox* TargetBox() const override;
    std::optional<ElixirType> Elixir(const CustomersOrder& part) const override;
    void PrepareLevelToStart(Table& table,
                             std::span<const engine::Ref<::TargetBox>> boxes) override;
    void StartLevel(Table& table, std::span<const engine::Ref<::TargetBox>> boxes) override;
    void PrepareLevelToEnd() override;

    static ElixirType ElixirOf(const CustomersOrder& part);

protected:
    std::string TrackingName() const override { return "brew"; }
    ::TargetBox* CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                          const CustomersOrder& order) override;
    ItemsGenerator* PrepareFinalOrderContentGenerator(
        ::TargetBox& /*box*/, std::span<const engine::Ref<Item>> /*targetSamples*/,
        const engine::PhysicMaterial* /*samplesMaterialSource*/) override {
        return nullptr;
    }

private:
    void CreateBottles();

    engine::Ref<BrewTable> _table;
    engine::Ref<Cauldron> _cauldron;
};
