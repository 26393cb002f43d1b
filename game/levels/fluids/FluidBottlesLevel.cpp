/*
 * Runs the pouring stage: picks the bottles, makes them in the table's slots with their emitters,
 * and passes the item of a finished target bottle to the box. SelectBottlesForLevel gives the
 * list, CreateFluidEnvironment builds from it and fills _fluidBottles, and MarkTargetBottles has
 * to follow, since it walks the created bottles. Whether _fluidsEnvironment is set decides between
 * simulated and plain emitters.
 */
#include "game/levels/fluids/FluidBottlesLevel.h"

#include "game/levels/fluids/BottlesTableModule.h"
#include "game/levels/fluids/FluidBottleModule.h"
#include "game/levels/fluids/FluidTargetBox.h"
#include "game/levels/fluids/FluidsEnvironment.h"

#include "game/flow/GameSaveData.h"
#include "game/items/Item.h"

#include "libs/extensions/ArrayExtensions.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

using Tovik::Extensions::ArrayExtensions;

// Bottles match by item id. One without an item matches nothing, so it is never ruled out as a
// duplicate of a target.
bool SameItem(const FluidBottleModule& a, const FluidBottleModule& b) {
    const Item* first = a.Item();
    const Item* second = b.Item();
    return first != nullptr && second != nullptr && first->Id() == second->Id();
}

}  // namespace

FluidBottlesLevel::~FluidBottlesLevel() {
    // The handlers capture this level, so one left on a living bottle would call into a destroyed
    // object. Bottles already gone are skipped.
    for (const auto& [bottle, id] : targetSubscriptions_) {
        if (FluidBottleModule* live = bottle.get()) {
            live->TargetReached.Unsubscribe(id);
        }
    }
}

FluidBottlesLevel::BottleList FluidBottlesLevel::SelectBottlesForLevel(
    std::span<FluidBottleModule* const> sourceBottles, int placementsCount,
    std::span<FluidBottleModule* const> targets) const {
    const int options = FluidBottleOptions();
    // With no fixed number, 10 sources and 3 slots give a capacity of 3.
    const int capacity =
        options > 0 ? options : std::min(static_cast<int>(sourceBottles.size()), placementsCount);
    BottleList list(targets.begin(), targets.end());
    std::erase(list, nullptr);
    BottleList others;
    for (FluidBottleModule* source : sourceBottles) {
        if (source != nullptr && std::ranges::none_of(list, [source](FluidBottleModule* target) {
                return SameItem(*source, *target);
            })) {
            others.push_back(source);
        }
    }
    // Targets are never cut to fit: 2 targets with a capacity of 3 leave room for 1 other, while 5
    // targets give 0 extras and a list of 5.
    const int extra = std::max(capacity - static_cast<int>(list.size()), 0);
    for (FluidBottleModule* picked : ArrayExtensions::GetRandom(others, extra, false)) {
        list.push_back(picked);
    }
    ArrayExtensions::Shuffle(list);
    return list;
}

void FluidBottlesLevel::CreateFluidEnvironment(std::span<FluidBottleModule* const> bottles,
                                               FluidTargetBox& box, engine::Collider* surface,
                                               BottlesTableModule& bottlesTable) {
    const bool isRealistic = GameSaveData::Instance().IsRealisticLiquids();
    const std::size_t slots = bottlesTable.BottlePlacements().size();
    if (bottles.size() > slots) {
        engine::Log::Warning(engine::Format("{0} bottles for {1} slots; the last {2} are left out",
                                            bottles.size(), slots, bottles.size() - slots));
        // With 5 bottles and 3 slots only the first 3 go on; InstantiateBottleTo would return null
        // for the others.
        bottles = bottles.first(slots);
    }
    if (isRealistic) {
        // The environment has to exist before the loop, which registers each emitter with it.
        FluidsEnvironment& environment = box.gameObject().AddComponent<FluidsEnvironment>();
        _fluidsEnvironment = &environment;
        environment.Create();
        engine::Collider* const kill[] = {surface};
        environment.AppendKillColliders(kill);
    }
    // Only the references are dropped here; destroying the bottles is up to DestroyBottles.
    _fluidBottles.clear();
    for (std::size_t i = 0; i < bottles.size(); ++i) {
        // The index still advances, so a null entry leaves its slot empty and the later bottles
        // keep their places.
        if (bottles[i] == nullptr) {
            continue;
        }
        // The cast holds because the copy has the type of its source, which is a
        // FluidBottleModule; a null result stays null.
        auto* bottle = static_cast<FluidBottleModule*>(
            bottlesTable.InstantiateBottleTo(*bottles[i], static_cast<int>(i)));
        if (bottle == nullptr) {
            continue;
        }
        if (FluidsEnvironment* environment = _fluidsEnvironment.get()) {
            if (engine::FluidEmitter* emitter =
                    bottle->CreateEmitterTo(box.transform(), AppendFluids())) {
                environment->AddEmitter(*emitter, bottle);
            }
        } else {
            bottle->CreateEmitterTo(box.transform());
        }
        _fluidBottles.emplace_back(bottle);
    }
}

void FluidBottlesLevel::MarkTargetBottles(const ::TargetBox& box) {
    for (FluidBottleModule* bottle : FluidBottles()) {
        const Item* item = bottle->Item();
        const bool wanted =
            item != nullptr && std::ranges::any_of(box.TargetItems(), [item](const auto& target) {
                return target && target->Id() == item->Id();
            });
        if (!wanted) {
            continue;
        }
        bottle->SetIsTarget(true);
        // The id is kept so that the destructor can take the handler off again.
        const engine::SubscriptionId id = bottle->TargetReached.Subscribe(
            [this](BottleModule& reached) { OnBottleTargetReached(reached); });
        targetSubscriptions_.emplace_back(bottle, id);
    }
}

FluidBottlesLevel::BottleList FluidBottlesLevel::FluidBottles() const {
    // Bottles destroyed meanwhile are left out. The result is a separate list, so callers can loop
    // over it even if _fluidBottles changes.
    BottleList live;
    for (const engine::Ref<FluidBottleModule>& bottle : _fluidBottles) {
        if (FluidBottleModule* found = bottle.get()) {
            live.push_back(found);
        }
    }
    return live;
}

void FluidBottlesLevel::LockAllBottles() {
    for (FluidBottleModule* bottle : FluidBottles()) {
        bottle->Freeze();
        // A bottle in hand still passes through Drop, so a target that has poured enough can raise
        // TargetReached while it is being locked.
        bottle->ForceDropAndLock();
    }
}

void FluidBottlesLevel::OnBottleTargetReached(BottleModule& bottle) {
    ::TargetBox* box = TargetBox();
    Item* item = bottle.Item();
    // The base TargetBox returns null, so a delivery has an effect only in a level that overrides
    // it.
    if (box != nullptr && item != nullptr) {
        box->SimulateCollectionOf(*item);
    }
}

void FluidBottlesLevel::DestroyBottles() {
    for (FluidBottleModule* bottle : FluidBottles()) {
        engine::Destroy(&bottle->gameObject());
    }
    _fluidBottles.clear();
}

void FluidBottlesLevel::FreezeLiquids() {
    // Locking comes first: it stops emission, so no bottle goes on feeding liquid that is being
    // frozen.
    LockAllBottles();
    if (FluidsEnvironment* environment = _fluidsEnvironment.get()) {
        environment->Freeze();
    }
}

std::vector<::Item*> FluidBottlesLevel::GetItemsFromBottles(
    std::span<BottleModule* const> bottles) {
    std::vector<::Item*> items;
    for (BottleModule* bottle : bottles) {
        // A null bottle gives a null item, which keeps each result at the index of its bottle.
        items.push_back(bottle != nullptr ? bottle->Item() : nullptr);
    }
    return items;
}
