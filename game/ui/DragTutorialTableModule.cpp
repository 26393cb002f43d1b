/*
 * Drives the drag hint from the events of the spawned items. Each item has an entry in `watches_`
 * that moves through two stages: first its drag start is listened to, then its collection, after
 * which the entry is erased. The hand itself belongs to the current `TutorialController`, so
 * showing and hiding look it up each time and do nothing when there is none.
 */
#include "game/ui/DragTutorialTableModule.h"

#include "game/ui/TutorialController.h"
#include "game/ui/TutorialSlide.h"

#include "game/flow/GameSaveData.h"
#include "game/items/Item.h"
#include "game/items/TableWithTutorial.h"

#include "engine/core/Transform.h"

#include <memory>

DragTutorialTableModule::DragTutorialTableModule(TableWithTutorial& table)
    : BaseTutorialTableModule(table) {}

DragTutorialTableModule::~DragTutorialTableModule() {
    // The handlers capture `this`, so they have to be off the items before the module goes.
    // `Forget` leaves the entries in the map, which keeps this loop's iterator valid.
    for (auto& entry : watches_) {
        Forget(entry.first);
    }
}

void DragTutorialTableModule::InitGeneratedItem(Item& item) {
    TableWithTutorial* table = Table();
    if (table == nullptr) {
        return;
    }
    // A pooled item handed over again is watched once.
    Forget(item.instanceId());
    // Reuses the entry that `Forget` has just blanked, or makes a new one.
    Watch& watch = watches_[item.instanceId()];
    watch.item = item;
    watch.dragBegan = item.DragBegan.Subscribe(
        [this](Item& dragged, engine::PointerEventData& data) { OnItemDragBegan(dragged, data); },
        engine::Ref<engine::Object>(table));
}

void DragTutorialTableModule::ShowTutorial(engine::Transform& from, engine::Transform& to,
                                           float firstDelay) {
    const TutorialController* controller = TutorialController::Current();
    SlideTutorial* hand = controller != nullptr ? controller->SlideTutorial() : nullptr;
    if (hand == nullptr) {
        return;
    }
    auto params = std::make_unique<SlideTutorial::BindToPair>();
    params->Source = from;
    params->Target = to;
    params->FromOffset = Offset;
    params->ToOffset = engine::Vector3(0.0f, 0.0f, 0.0f);
    // The delay depends on whether the player has yet to drag for the first time;
    // `OnItemDragBegan` clears that flag.
    params->Delay = HintDelay(GameSaveData::Instance().Tutorial().FirstDragInput, firstDelay);
    hand->Show(std::move(params));
}

void DragTutorialTableModule::HideTutorial() {
    const TutorialController* controller = TutorialController::Current();
    if (SlideTutorial* hand = controller != nullptr ? controller->SlideTutorial() : nullptr) {
        hand->Hide();
    }
}

void DragTutorialTableModule::OnItemDragBegan(Item& item, engine::PointerEventData& /*eventData*/) {
    // Only the first drag of a handed-over item counts; dragging it again before it is collected
    // changes nothing here.
    StopWatchingDrag(item);
    WatchCollection(item);
    GameSaveData::Instance().Tutorial().FirstDragInput = false;
    HideTutorial();
}

void DragTutorialTableModule::OnItemCollected(Item& item) {
    StopWatchingCollection(item);
    const TableWithTutorial* table = Table();
    if (table != nullptr && table->IsScheduleAnotherTutorialAfterCollecting()) {
        ScheduleTutorial();
    }
}

void DragTutorialTableModule::StopWatchingDrag(Item& item) {
    const auto found = watches_.find(item.instanceId());
    if (found != watches_.end()) {
        item.DragBegan.Unsubscribe(found->second.dragBegan);
        // Blanked so that a later `Forget` does not use the old subscription again.
        found->second.dragBegan = {};
    }
}

void DragTutorialTableModule::WatchCollection(Item& item) {
    TableWithTutorial* table = Table();
    const auto found = watches_.find(item.instanceId());
    // An id already in `collected` means the item is being listened to, and a second subscription
    // would schedule the next hint twice.
    if (found == watches_.end() || table == nullptr || found->second.collected) {
        return;
    }
    found->second.collected =
        item.Collected.Subscribe([this](Item& collected) { OnItemCollected(collected); },
                                 engine::Ref<engine::Object>(table));
}

void DragTutorialTableModule::StopWatchingCollection(Item& item) {
    // Unsubscribes first, because the ids needed for that are lost with the entry.
    Forget(item.instanceId());
    watches_.erase(item.instanceId());
}

// Drops both subscriptions if the item is still alive and blanks the entry without erasing it.
// Calling it for an unknown or already blank item is harmless.
void DragTutorialTableModule::Forget(engine::InstanceId item) {
    const auto found = watches_.find(item);
    if (found == watches_.end()) {
        return;
    }
    Watch& watch = found->second;
    if (Item* live = watch.item.get()) {
        live->DragBegan.Unsubscribe(watch.dragBegan);
        live->Collected.Unsubscribe(watch.collected);
    }
    watch = {};
}
