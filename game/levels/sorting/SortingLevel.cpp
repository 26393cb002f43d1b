/*
 * Runs the sorting part with magnet dragging, a hint for players who have not finished one yet,
 * and saved progress at the end. StartLevel reads from the table whether this is the spoiled
 * variant, and the tracking name and the progress flags depend on that later. The hint is shown by
 * a delayed call and hidden by the first drag or the end of the level.
 */
#include "game/levels/sorting/SortingLevel.h"

#include "game/levels/sorting/SortingTable.h"

#include "game/flow/GameSaveData.h"
#include "game/items/DragInputManager.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/ui/Announcer.h"
#include "game/ui/VendelHudManager.h"

#include "engine/core/Delayed.h"

#include <vector>

// The shared pointer owns a small cell holding this address, not the level itself. When the level
// is destroyed the cell goes too, and weak copies in callbacks no longer lock.
SortingLevel::SortingLevel() : self_(std::make_shared<SortingLevel*>(this)) {}

SortingLevel::~SortingLevel() = default;

bool SortingLevel::IsTutorialSession() {
    // PrepareLevelToEnd raises the count, so an abandoned first part leaves the next one a
    // tutorial as well.
    return GameSaveData::Instance().SortingPlayedCount() == 0;
}

std::string SortingLevel::TrackingName() const {
    // Until StartLevel has read the table, this gives "sorting_basic".
    return std::string("sorting_") + (_isSpoiledSorting ? "spoiled" : "basic");
}

void SortingLevel::PrepareInput() {
    DragInputManager* input = DragInputManager::Instance();
    if (input == nullptr) {
        return;
    }
    input->SetDragPlaneShift(DragPlaneDistance);
    input->SetActiveProcessor(DragInputManager::Processor::Magnet);
    input->SetGrabAnchor(0.0f);
}

void SortingLevel::StartLevel(Table& table, std::span<const engine::Ref<TargetBox>> boxes) {
    FoodLevel::StartLevel(table, boxes);
    auto* sorting = dynamic_cast<SortingTable*>(&table);
    if (sorting == nullptr) {
        return;
    }
    // Read before the tutorial check, because the end of the level needs it in later sessions too.
    _isSpoiledSorting = sorting->IsSpoiledSorting();
    if (!IsTutorialSession()) {
        return;
    }
    const std::weak_ptr<SortingLevel*> self = self_;
    engine::Delayed(
        *sorting,
        [self] {
            if (const auto level = self.lock()) {
                (*level)->ShowHint();
            }
        },
        HintDelay);
    sorting->FirstItemDrag.Subscribe([self] {
        if (const auto level = self.lock()) {
            (*level)->HideHint();
        }
    });
}

void SortingLevel::ShowHint() {
    const VendelHudManager* hud = VendelHudManager::Current();
    Announcer* announcer = hud != nullptr ? hud->Announcer() : nullptr;
    if (announcer == nullptr) {
        return;
    }
    // Remembered once there is an announcer to show the hint on, so HideHint touches nothing if
    // this level showed none.
    _announcer = engine::Ref(announcer);
    announcer->Show(TutorialAnnounceText, -1.0f, announcer->GoodOutlineColor());
}

void SortingLevel::HideHint() {
    // Clearing the reference makes a second call harmless: the first drag and the end of the level
    // may both get here.
    if (Announcer* announcer = _announcer.get()) {
        announcer->Hide();
        _announcer = {};
    }
}

void SortingLevel::PrepareLevelToEnd() {
    GameSaveData& progress = GameSaveData::Instance();
    // The first finished part takes the count from 0 to 1, which ends the tutorial sessions.
    progress.SetSortingPlayedCount(progress.SortingPlayedCount() + 1);
    if (_isSpoiledSorting) {
        progress.SetIsSpoiledSortingPlayed(true);
    } else {
        progress.SetIsBaseSortingPlayed(true);
    }
    FoodLevel::PrepareLevelToEnd();
    HideHint();
}

ItemsGenerator* SortingLevel::PrepareFinalOrderContentGenerator(
    TargetBox& box, std::span<const engine::Ref<Item>> targetSamples,
    const engine::PhysicMaterial* samplesMaterialSource) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    // Without a library this list stays empty, and the base call gets no samples. The list lives
    // until this function returns, so the view passed on is valid just for that call.
    std::vector<engine::Ref<Item>> known;
    for (const engine::Ref<Item>& sample : targetSamples) {
        const Item* item = sample.get();
        if (item != nullptr && library != nullptr && library->GetItem(item->Id()) != nullptr) {
            known.push_back(sample);
        }
    }
    return FoodLevel::PrepareFinalOrderContentGenerator(box, known, samplesMaterialSource);
}
