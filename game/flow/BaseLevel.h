#pragma once

#include "game/shared/LevelEnums.h"
#include "game/shared/UIContainerType.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CustomersOrder;
class Item;
class ItemsGenerator;
class Table;
class TargetBox;

namespace engine {
class PhysicMaterial;
class Transform;
}  // namespace engine

/// One mini-game level playing one part of an order: the hooks the game controller calls while
/// the part loads, starts, moves through its stages and ends, and the closed box with sample
/// items that the customer receives. A plain object; the controller makes one per part and per
/// restart and drops the old one.
class BaseLevel {
public:
    using BoxList = std::vector<engine::Ref<TargetBox>>;
    // Another stage follows; the HUD's target counters must be rebuilt for it.
    using StageAnswer = std::pair<bool, bool>;

    // Local position, under the boxes root, of the box made for the customer.
    static constexpr engine::Vector3 OrderFakeBoxPosition{-3.0f, -2.5f, -30.0f};
    // Seconds allowed for pre-generated items to settle before their layer is restored.
    static constexpr float GenerationTime = 2.0f;
    static constexpr int DefaultFinalOrderItemsCount = 7;
    // Half-extents of the area the sample items are spread over in the customer's box.
    static constexpr engine::Vector3 FakeItemsExtents{0.25f, 0.6f, 0.35f};
    static constexpr std::string_view StageInterstitialPlacement = "ad_interstitial_stage";

    virtual ~BaseLevel();
    BaseLevel(const BaseLevel&) = delete;
    BaseLevel& operator=(const BaseLevel&) = delete;

    // Read by the controller
    virtual UIContainerType UIType() const { return _uiType; }
    // Seconds between the end of the last stage and the turn to the customer.
    virtual float DelayInTheEnd() const { return 1.0f; }
    // True: the customer's box is made when the camera reaches the customer, not at the end.
    virtual bool FinalOrderGenerationDelayed() const { return false; }
    virtual float ResultScreenOrderOffsetY() const { return 0.0f; }

    // Asked by the controller instead of the level's kind.
    // Once the table's items are out, the boxes also catch wanted items that merely touch them.
    virtual bool AutoCatchesItems() const { return true; }
    // The elixir the part's customer drinks instead of reacting; none for a level that brews
    // nothing.
    virtual std::optional<ElixirType> Elixir(const CustomersOrder& /*part*/) const {
        return std::nullopt;
    }
    // The well-done screen adds the level's bottle fluids to its own camera.
    virtual bool AppendFluids() const { return false; }
    // Destroys the bottle objects the level made and forgets them; nothing when it has none.
    virtual void DestroyBottles() {}

    // The controller's calls, in the order it makes them.
    virtual void PrepareInput() {}
    // Stores both and listens to every generator of the table for new items.
    virtual void PrepareLevelToStart(Table& table, std::span<const engine::Ref<TargetBox>> boxes);
    virtual void StartLevel(Table& /*table*/, std::span<const engine::Ref<TargetBox>> /*boxes*/) {}
    virtual void LevelStarted() { TrackStart(); }
    virtual StageAnswer RunNextStage(Table& /*table*/,
                                     std::span<const engine::Ref<TargetBox>> /*boxes*/,
                                     const CustomersOrder& /*order*/) {
        return {false, false};
    }
    virtual void PrepareLevelToEnd() { TrackComplete(); }

    // A closed box under boxesRoot holding sample items of the order; null without a catalogue
    // box. samplesMaterialSource may be null.
    TargetBox* GetBoxForCustomer(const CustomersOrder& order, engine::Transform& boxesRoot,
                                 const engine::PhysicMaterial* samplesMaterialSource);
    // The samples stay put while the box moves.
    void FreezeFinalOrderItems();

    // State
    Table* LevelTable() const;
    // None until PrepareLevelToStart.
    const std::optional<BoxList>& TargetBoxes() const { return _targetBoxes; }
    ItemsGenerator* FinalOrderGenerator() const;

protected:
    BaseLevel() = default;

    // The level type's analytics name.
    virtual std::string TrackingName() const = 0;
    virtual void SetUIType(UIContainerType value) { _uiType = value; }
    virtual int FinalOrderItemsCount() const { return DefaultFinalOrderItemsCount; }
    virtual bool DistributeFakeOrderItems() const { return true; }
    virtual engine::Vector3 LidPosition() const { return engine::Vector3::zero(); }
    virtual engine::Vector3 LidRotation() const { return {0.0f, -90.0f, 0.0f}; }

    virtual TargetBox* CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                                const CustomersOrder& order);
    virtual ItemsGenerator* PrepareFinalOrderContentGenerator(
        TargetBox& box, std::span<const engine::Ref<Item>> targetSamples,
        const engine::PhysicMaterial* samplesMaterialSource);
    // Tap mode: the item loses its drag and flies into the box that wants it when tapped.
    virtual void ConfigureGeneratedItem(Item& item);
    virtual void TrackStart();

    ItemsGenerator& CreateFinalOrderGenerator(TargetBox& box,
                                              const engine::PhysicMaterial* samplesMaterialSource);
    // Closes the current analytics stage and opens TrackingName + "_" + stageName after the
    // stage interstitial, whose end runs interstitialCallback (may be empty) first.
    void RunNextStageInternal(std::string_view stageName,
                              std::function<void()> interstitialCallback);
    void TrackComplete();
    void TrackFail();

private:
    void OnItemGenerated(Item& item);
    void UnsubscribeGenerators();

    engine::Ref<ItemsGenerator> _generator;
    std::optional<BoxList> _targetBoxes;
    engine::Ref<Table> _table;
    UIContainerType _uiType = UIContainerType::Jointed;
    std::vector<std::pair<engine::Ref<ItemsGenerator>, engine::SubscriptionId>>
        generatorSubscriptions_;
};
