/*
 * Links the generators of an order part to the tutorial hint. InitWith renews the hooks and the
 * target set, then has the module schedule its hint; from then on each spawned item passes through
 * OnItemGenerated to that module. When asked where to point, the table takes the first wanted id
 * from the boxes and looks for a matching item among its own. Derived tables supply the generators
 * and the items.
 */
#include "game/items/TableWithTutorial.h"

#include "game/flow/GameSettings.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/TargetBox.h"
#include "game/shared/InputModuleType.h"

#include "engine/core/Transform.h"
#include "engine/scene/Find.h"

namespace {

// The settings' own default when the asset is missing.
InputModuleType ConfiguredInput() {
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? settings->InputModuleType() : InputModuleType::Drag;
}

}  // namespace

TableWithTutorial::TableWithTutorial(const TableWithTutorial& other) : Table(other) {
    engine::CopyAuthored(*this, other);
}

TableWithTutorial::~TableWithTutorial() = default;

bool TableWithTutorial::IsDragInputActive() const {
    // Exactly one of the two inputs is active, since both methods test the same flag with opposite
    // signs. With Tap configured and tap unavailable, drag is active and tap is not.
    return ConfiguredInput() == InputModuleType::Tap ? !IsTapInputAvailable()
                                                     : IsDragInputAvailable();
}

bool TableWithTutorial::IsTapInputActive() const {
    return ConfiguredInput() == InputModuleType::Tap ? IsTapInputAvailable()
                                                     : !IsDragInputAvailable();
}

void TableWithTutorial::InitWith(std::span<const engine::Ref<Item>> targetItems,
                                 int /*trashCount*/) {
    // The target set is filled before the hint is scheduled, so the module finds the current
    // part's targets.
    GeneratorsTutorialInit(targetItems);
    TryShowTutorial();
}

TutorialTableModule* TableWithTutorial::TutorialModule() {
    if (!isTutorialInited_) {
        if (IsTapInputActive()) {
            TutorialModuleInternal =
                TutorialTableModule::Make(TutorialTableModule::Kind::Tap, *this);
        } else if (IsDragInputActive()) {
            TutorialModuleInternal =
                TutorialTableModule::Make(TutorialTableModule::Kind::Drag, *this);
        }
        // Set even when no module was made, so the choice is not tried again. The input mode is
        // therefore read for this purpose once, and a later change does not swap the module.
        isTutorialInited_ = true;
    }
    return TutorialModuleInternal.get();
}

void TableWithTutorial::OnItemGenerated(Item& item) {
    if (TutorialTableModule* module = TutorialModule()) {
        module->InitGeneratedItem(item);
    }
}

TableWithTutorial::TutorialTargets TableWithTutorial::GetTutorialTargets() {
    const BoxAndTarget target = GetTutorialBoxAndTarget();
    TutorialTargets result;
    if (!target.id.isEmpty()) {
        for (const engine::Ref<Item>& item : Items()) {
            const Item* live = item.get();
            // Collected copies are passed over: if the wanted id belongs to the first and third
            // items and the first is collected, the hint points at the third.
            if (live != nullptr && !live->IsCollected() && live->Id() == target.id) {
                result.item = &live->transform();
                break;
            }
        }
    }
    // The box is reported even when no item matched, so the caller can get a box without an item.
    if (target.box != nullptr) {
        result.box = &target.box->transform();
    }
    return result;
}

void TableWithTutorial::GeneratorsTutorialInit(std::span<const engine::Ref<Item>> targetItems) {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        // Off first, so a table initialised for every part is never hooked twice.
        generator->ItemGenerated.Unsubscribe(*this, &TableWithTutorial::OnItemGenerated);
        // The pointer names a virtual method, so an override in a derived table receives the item.
        // Unsubscribing has to use this same pair of object and method.
        generator->ItemGenerated.Subscribe(*this, &TableWithTutorial::OnItemGenerated);
    }
    // Replaces the previous part's set and keeps its own references, as the span is only borrowed.
    targetItems_ = ItemSet(targetItems.begin(), targetItems.end());
}

void TableWithTutorial::TryShowTutorial() {
    if (TutorialTableModule* module = TutorialModule()) {
        module->ScheduleTutorial();
    }
}

TableWithTutorial::BoxAndTarget TableWithTutorial::GetTutorialBoxAndTarget() const {
    // Until the controller hands its manager over, the play scene holds exactly one.
    const TargetBoxesManager* manager = engine::FindFirst<TargetBoxesManager>();
    if (manager == nullptr) {
        return {};
    }
    return GetTutorialBoxAndTarget(manager->Boxes());
}

TableWithTutorial::BoxAndTarget TableWithTutorial::GetTutorialBoxAndTarget(
    std::span<const engine::Ref<TargetBox>> boxes) {
    for (const engine::Ref<TargetBox>& box : boxes) {
        TargetBox* live = box.get();
        if (live == nullptr) {
            continue;
        }
        const std::optional<std::vector<engine::Guid>>& wanted = live->TargetLeftIds();
        // Only the front id of a box counts. If the first box has no ids left and the second wants
        // A then B, the result is the second box with A.
        const engine::Guid id = wanted && !wanted->empty() ? wanted->front() : engine::Guid::Empty;
        if (!id.isEmpty()) {
            return {live, id};
        }
    }
    return {};
}
