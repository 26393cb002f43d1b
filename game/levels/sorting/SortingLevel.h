#pragma once

#include "game/levels/sorting/FoodLevel.h"

#include "game/shared/LevelEnums.h"

#include "game/ui/Announcer.h"

#include "engine/core/Ref.h"

#include <memory>
#include <span>
#include <string>

/// The sorting mini-game: a heap of two to four kinds of food, or of an item and its spoiled
/// variant, sorted into one box per kind by grabbing clusters with the magnet.
class SortingLevel : public FoodLevel {
public:
    using SetupType = SortingLevelSetupType;
    using Rule = SortingLevelRule;

    static constexpr float DragPlaneDistance = 9.0f;
    static constexpr const char* TutorialAnnounceText = "HOLD TO GRAB";
    // Scaled seconds after the start before the hint shows.
    static constexpr float HintDelay = 0.6f;

    SortingLevel();
    ~SortingLevel() override;

    // The player has never finished a sorting part.
    static bool IsTutorialSession();

    bool IsSpoiledSorting() const { return _isSpoiledSorting; }
    bool IsHintShown() const { return _announcer.get() != nullptr; }

    void PrepareInput() override;
    void StartLevel(Table& table, std::span<const engine::Ref<TargetBox>> boxes) override;
    void PrepareLevelToEnd() override;

protected:
    std::string TrackingName() const override;
    // Only samples the catalogue knows go into the customer's bag.
    ItemsGenerator* PrepareFinalOrderContentGenerator(
        TargetBox& box, std::span<const engine::Ref<Item>> targetSamples,
        const engine::PhysicMaterial* samplesMaterialSource) override;

private:
    void ShowHint();
    void HideHint();

    engine::Ref<Announcer> _announcer;
    bool _isSpoiledSorting = false;
    // Callbacks the table runs later hold this only weakly: the level may be gone by then.
    std::shared_ptr<SortingLevel*> self_;
};
