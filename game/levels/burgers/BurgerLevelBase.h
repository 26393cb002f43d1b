#pragma once

#include "game/levels/burgers/BurgerTargetBoxBase.h"
#include "game/levels/fluids/FluidBottlesLevel.h"

#include "game/customers/CustomersOrder.h"
#include "game/items/Item.h"

#include "engine/core/Ref.h"

#include <vector>

class BurgerTable;

/// Base of the burger levels: the ordered parts are stacked on the plate, the ordered sauces
/// are poured over the burger on its cutting board when there are any, then the top bun drops
/// onto the stack and the built burger goes to the customer.
class BurgerLevelBase : public FluidBottlesLevel {
public:
    static constexpr const char* SaucesStageName = "sauces";
    static constexpr float StageMoveDelay = 0.8f;
    static constexpr float CameraMoveTime = 0.55f;
    static constexpr float BoardMoveTime = 1.05f;
    static constexpr engine::Vector3 TopBunPosition{0.0f, 5.0f, 0.0f};
    // Scaled seconds the top bun falls before the plate takes it.
    static constexpr float TopBunCollectDelay = 1.0f;
    static constexpr float FreezeDelay = 0.7f;

    ::TargetBox* TargetBox() const override;
    bool FinalOrderGenerationDelayed() const override { return true; }
    void PrepareLevelToStart(Table& table,
                             std::span<const engine::Ref<::TargetBox>> boxes) override;
    StageAnswer RunNextStage(Table& table, std::span<const engine::Ref<::TargetBox>> boxes,
                             const CustomersOrder& order) override;

    // 1 stacking, 2 sauces or top bun, 3 after the top bun.
    int Stage() const { return _stage; }
    Item* TopBun() const { return _topPun.get(); }

    // How far a tapped part may land from the plate's centre, by its size class.
    static float TapOffsetFor(const Item& item);

protected:
    BurgerLevelBase() = default;

    // Overridable operations, after those of the bottles level.
    virtual std::vector<FluidBottleModule*> FluidBottleModules() const { return {}; }
    virtual int BottlesCount() const { return 2; }
    virtual Item* BurgerTop() const { return nullptr; }

    ::TargetBox* CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                          const CustomersOrder& order) override;
    ItemsGenerator* PrepareFinalOrderContentGenerator(
        ::TargetBox& /*box*/, std::span<const engine::Ref<Item>> /*targetSamples*/,
        const engine::PhysicMaterial* /*samplesMaterialSource*/) override {
        return nullptr;
    }
    void ConfigureGeneratedItem(Item& item) override;

    // The bottle of every catalogue item of the category (added where it lacks one).
    static std::vector<FluidBottleModule*> SauceBottles(ItemCategory category);

private:
    void StartSauces(BurgerTable& table, const CustomersOrder::ItemList& sauces);
    StageAnswer DropTopBun();

    int _stage = 1;
    engine::Ref<Item> _topPun;
    engine::Ref<BurgerTargetBoxBase> _targetBox;
};
