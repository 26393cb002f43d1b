/*
 * Presents a set of cup dispensers through the general table interface. Requests to fill the table
 * are empty here, because items appear only when a dispenser makes them; listing and destroying
 * are answered from the dispensers.
 */
#pragma once

#include "game/items/Table.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class CupItemsGenerator;
class LiquidsLevelContext;

/// The drinks table: cup dispensers and taps; it generates nothing itself, the player takes the
/// cups from the dispensers.
class LiquidsTable : public Table {
public:
    // Must be called before Awake, which subscribes only to the dispensers listed at that moment.
    void SetCupItemsGenerators(std::vector<engine::Ref<CupItemsGenerator>> generators) {
        _cupItemsGenerators = std::move(generators);
    }
    const std::vector<engine::Ref<CupItemsGenerator>>& CupItemsGenerators() const {
        return _cupItemsGenerators;
    }
    // Null once the level has dropped its context. Keep the result only briefly, as it prolongs
    // the context's life.
    std::shared_ptr<LiquidsLevelContext> LevelContext() const { return levelContext_.lock(); }
    void SetLevelContext(std::weak_ptr<LiquidsLevelContext> context) {
        levelContext_ = std::move(context);
    }

    ItemList Items() const override;
    int GenerationLayer() const override { return generationLayer_; }
    void SetGenerationLayer(int layer) override { generationLayer_ = layer; }
    void InitWith(std::span<const engine::Ref<Item>> /*targetItems*/, int /*trashCount*/) override {
    }
    // Does not run the callback, so a caller cannot rely on it to continue.
    void GenerateItems(std::function<void()> /*callback*/) override {}
    std::vector<ItemsGenerator*> GetItemsGenerators() const override;
    void DestroyAllItems() override;
    // Makes no distinction between collected and loose cups: both go.
    void DestroyCollectedItems() override { DestroyAllItems(); }
    void UnlinkItems(std::span<const engine::Ref<Item>> /*items*/) override {}
    // Nothing in the game calls these.
    void LockCupsGenerators();
    void UnlockCupsGenerators();

    void Awake() override;

protected:
    void OnDestroy() override;

private:
    void OnCupGenerated(Item& item);

    std::vector<engine::Ref<CupItemsGenerator>> _cupItemsGenerators;

    // Run-time state
    std::weak_ptr<LiquidsLevelContext> levelContext_;
    int generationLayer_ = 0;
};
