#pragma once

#include "game/items/TargetBox.h"
#include "game/items/UiOptions.h"

#include "engine/core/Ref.h"

#include <memory>

class CupItemModule;
class CupItemModuleBase;
class LiquidItemModule;
class LiquidsLevelContext;

/// The drinks order tray: each right cup is replaced on it by a copy of the catalogue drink,
/// two by two; the tray never pulls or throws items itself.
class LiquidsTargetBox : public TargetBox {
public:
    static constexpr float CopyScale = 0.6f;
    static constexpr float PlaceStep = 0.7f;
    static constexpr float PlaceDrop = -0.25f;
    static constexpr int ShownDrinks = 4;
    static constexpr float CupFlyDistance = 6.0f;
    static constexpr float HiddenDrop = 7.0f;

    void SetUiOptions(UiOptions options) { _uiOptions = options; }
    UiOptions ActiveTargetsUiOptions() const { return _uiOptions; }
    void SetActiveTargetsUiOptions(UiOptions options) { _uiOptions = options; }
    UiOptions TargetsUiOptions() const override { return _uiOptions; }

    std::shared_ptr<LiquidsLevelContext> LevelContext() const { return levelContext_.lock(); }
    void SetLevelContext(std::weak_ptr<LiquidsLevelContext> context) {
        levelContext_ = std::move(context);
    }

    // A right cup: a copy of the drink takes its place and the cup flies away.
    void CollectItem(CupItemModule* cup, LiquidItemModule* moduleTemplate);
    // The cup moves away along Z and is destroyed when it gets there.
    void ReleaseCup(CupItemModuleBase& cup);

    void OnItemCollected(::Item& item) override;
    void SuckItemIn() override {}
    void ThrowItemOut() override {}
    void CompleteCollection() override;
    void PrepareForAnimateIn(float delay) override;
    void PrepareForCustomer() override;

private:
    UiOptions _uiOptions = UiOptions::ShowAllItems;

    // Run-time state
    std::weak_ptr<LiquidsLevelContext> levelContext_;
};
