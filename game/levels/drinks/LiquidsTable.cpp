/*
 * Gathers the cup dispensers into one table and connects each new cup to the running level. Awake
 * subscribes to the dispensers; when one produces a cup, the table makes sure it has a cup module,
 * gives it the level context and reports it to the pour stage as the active cup. OnDestroy undoes
 * the subscriptions.
 */
#include "game/levels/drinks/LiquidsTable.h"

#include "game/levels/drinks/CupItemModule.h"
#include "game/levels/drinks/CupItemsGenerator.h"
#include "game/levels/drinks/LiquidsLevelContext.h"
#include "game/levels/drinks/LiquidsLevelLiquidStage.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"

Table::ItemList LiquidsTable::Items() const {
    ItemList items;
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        // A dispenser may have no item list at all, which counts as no items.
        if (generator->GeneratedItems()) {
            items.insert(items.end(), generator->GeneratedItems()->begin(),
                         generator->GeneratedItems()->end());
        }
    }
    return items;
}

std::vector<ItemsGenerator*> LiquidsTable::GetItemsGenerators() const {
    std::vector<ItemsGenerator*> generators;
    for (const engine::Ref<CupItemsGenerator>& generator : _cupItemsGenerators) {
        // Drops destroyed dispensers, so callers can use the pointers without a null check.
        if (CupItemsGenerator* live = generator.get()) {
            generators.push_back(live);
        }
    }
    return generators;
}

void LiquidsTable::DestroyAllItems() {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        generator->DestroyAllItems();
    }
}

void LiquidsTable::LockCupsGenerators() {
    for (const engine::Ref<CupItemsGenerator>& generator : _cupItemsGenerators) {
        if (generator) {
            generator->SetIsTouchEnabled(false);
        }
    }
}

void LiquidsTable::UnlockCupsGenerators() {
    for (const engine::Ref<CupItemsGenerator>& generator : _cupItemsGenerators) {
        if (generator) {
            generator->SetIsTouchEnabled(true);
        }
    }
}

void LiquidsTable::Awake() {
    Table::Awake();
    for (const engine::Ref<CupItemsGenerator>& generator : _cupItemsGenerators) {
        if (generator) {
            generator->ItemGenerated.Subscribe(*this, &LiquidsTable::OnCupGenerated);
        }
    }
}

void LiquidsTable::OnDestroy() {
    // Dropped first, so a cup reported during teardown finds no level to join.
    levelContext_.reset();
    for (const engine::Ref<CupItemsGenerator>& generator : _cupItemsGenerators) {
        if (generator) {
            generator->ItemGenerated.Unsubscribe(*this, &LiquidsTable::OnCupGenerated);
        }
    }
    Table::OnDestroy();
}

void LiquidsTable::OnCupGenerated(Item& item) {
    CupItemModule* cup = item.TryGetModule<CupItemModule>();
    if (cup == nullptr) {
        cup = &item.gameObject().AddComponent<CupItemModule>();
    }
    // Passed on even when empty; a cup made before the level starts gets no context from here.
    cup->SetLevelContext(levelContext_);
    const std::shared_ptr<LiquidsLevelContext> context = levelContext_.lock();
    if (!context) {
        return;
    }
    // The cast also gives null when there is no stage, or a stage of another kind, and the cup is
    // then not made active.
    if (auto* stage = dynamic_cast<LiquidsLevelLiquidStage*>(context->CurrentStage())) {
        stage->SetActiveCup(*cup);
    }
}
