/*
 * Shows a tapping hand on an item and follows each spawned item's collect action to know when to
 * hide it and when to ask for another. Every watched action has an entry in watches_, keyed by
 * instance id. The entry listens for the start of a collection first, then for its end, after
 * which it is removed and the table decides whether a new hint is scheduled.
 */
#include "game/ui/TapTutorialTableModule.h"

#include "game/ui/TutorialClick.h"
#include "game/ui/TutorialController.h"

#include "game/flow/GameSaveData.h"
#include "game/items/ExtendedCollectAction.h"
#include "game/items/Item.h"
#include "game/items/TableWithTutorial.h"

#include "engine/core/Transform.h"

#include <memory>

TapTutorialTableModule::TapTutorialTableModule(TableWithTutorial& table)
    : BaseTutorialTableModule(table) {}

// The handlers capture a bare pointer to this module while the subscriptions are registered with
// the table as owner, so they must be removed here. Forget blanks entries without erasing them,
// which keeps this loop's iteration valid.
TapTutorialTableModule::~TapTutorialTableModule() {
    for (auto& [id, watch] : watches_) {
        Forget(id);
    }
}

void TapTutorialTableModule::InitGeneratedItem(Item& item) {
    TableWithTutorial* table = Table();
    if (table == nullptr) {
        return;
    }
    ExtendedCollectAction& action = item.GetRequiredModule<ExtendedCollectAction>();
    // A pooled item handed over again is watched once.
    Forget(action.instanceId());
    Watch& watch = watches_[action.instanceId()];
    watch.action = action;
    watch.started = action.CollectionStarted.Subscribe(
        [this](ExtendedCollectAction& a) { OnCollectionStarted(a); },
        engine::Ref<engine::Object>(table));
}

void TapTutorialTableModule::ShowTutorial(engine::Transform& from, engine::Transform& /*to*/,
                                          float firstDelay) {
    const TutorialController* controller = TutorialController::Current();
    ClickTutorial* hand = controller != nullptr ? controller->ClickTutorial() : nullptr;
    if (hand == nullptr) {
        return;
    }
    auto params = std::make_unique<ClickTutorial::BindToObject>();
    params->Target = from;
    params->Offset = Offset;
    // HintDelay weighs the saved first-tap flag and the caller's delay; OnCollectionStarted clears
    // that flag at the first collection.
    params->Delay = HintDelay(GameSaveData::Instance().Tutorial().FirstTapInput, firstDelay);
    hand->Show(std::move(params));
}

void TapTutorialTableModule::HideTutorial() {
    const TutorialController* controller = TutorialController::Current();
    if (ClickTutorial* hand = controller != nullptr ? controller->ClickTutorial() : nullptr) {
        hand->Hide();
    }
}

void TapTutorialTableModule::OnCollectionStarted(ExtendedCollectAction& action) {
    const auto found = watches_.find(action.instanceId());
    TableWithTutorial* table = Table();
    if (found == watches_.end() || table == nullptr) {
        return;
    }
    Watch& watch = found->second;
    // The start subscription is swapped for one on the end, so a repeated start of the same action
    // no longer reaches this module.
    action.CollectionStarted.Unsubscribe(watch.started);
    watch.started = {};
    watch.ended =
        action.CollectionEnded.Subscribe([this](ExtendedCollectAction& a) { OnCollectionEnded(a); },
                                         engine::Ref<engine::Object>(table));
    GameSaveData::Instance().Tutorial().FirstTapInput = false;
    HideTutorial();
}

void TapTutorialTableModule::OnCollectionEnded(ExtendedCollectAction& action) {
    // Forget has to run before the erase, because the entry holds the ids needed to unsubscribe.
    Forget(action.instanceId());
    watches_.erase(action.instanceId());
    const TableWithTutorial* table = Table();
    if (table != nullptr && table->IsScheduleAnotherTutorialAfterCollecting()) {
        ScheduleTutorial();
    }
}

void TapTutorialTableModule::Forget(engine::InstanceId action) {
    const auto found = watches_.find(action);
    if (found == watches_.end()) {
        return;
    }
    Watch& watch = found->second;
    // The action may already be destroyed; then there is nothing to unsubscribe from and the entry
    // is just blanked.
    if (ExtendedCollectAction* live = watch.action.get()) {
        live->CollectionStarted.Unsubscribe(watch.started);
        live->CollectionEnded.Unsubscribe(watch.ended);
    }
    watch = {};
}
