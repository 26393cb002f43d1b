/*
 * Runs one part of a sorting level on a table that is reused from part to part. InitWith checks
 * for a spoiled pair, clears the last part, chooses a layout, then fills its generators and copied
 * boxes and places the insects. The generators it accepts land in _activeGenerators, and the item
 * queries and item operations work through that list. GenerateItems then starts those generators
 * and counts their reports until the caller's callback can run. Handlers on items, boxes and
 * generators hold a Ref to the table and do nothing once it is gone.
 */
#include "game/levels/sorting/SortingTable.h"

#include "game/levels/insects/Insect.h"
#include "game/levels/insects/InsectsTableModule.h"

#include "game/customers/OrderItemTraits.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/TargetBox.h"
#include "game/ui/TapTutorialTableModule.h"

#include "libs/components/Area.h"
#include "libs/extensions/ArrayExtensions.h"
#include "libs/extensions/EngineClassesExtensions.h"
#include "libs/extensions/VectorExtensions.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <memory>

namespace {

using Tovik::Extensions::ArrayExtensions;
using Tovik::Extensions::EngineClassesExtensions;
using Tovik::Extensions::VectorExtensions;

// Both ends possible; a reversed range gives none.
int RandomCount(engine::Vector2Int range) {
    return range.y < range.x ? 0 : VectorExtensions::RandomBetween(range, true);
}

// Gives the range from which the copies per kind are drawn. Two kinds share the default with every
// count other than 3 and 4, so a single kind also uses the range for two.
engine::Vector2Int MultiplicationFor(const GameSettings& settings, std::size_t kinds) {
    switch (kinds) {
        case 4:
            return settings.SortingMultiplicationForFour();
        case 3:
            return settings.SortingMultiplicationForThree();
        default:
            return settings.SortingMultiplicationForTwo();
    }
}

}  // namespace

// CopyAuthored carries over the members listed in AuthoredFields. A new authored member has to be
// added to that list, or copies of the table will start without it.
SortingTable::SortingTable(const SortingTable& other) : TableWithTutorial(other) {
    engine::CopyAuthored(*this, other);
}

SortingTable::~SortingTable() = default;

void SortingTable::SetInsectsModule(InsectsTableModule* module) {
    _insectsModule = engine::Ref(module);
}

// Joins the generators' items in generator order. A generator whose optional list is unset adds
// nothing.
Table::ItemList SortingTable::Items() const {
    ItemList items;
    for (const ItemsGenerator* generator : GetItemsGenerators()) {
        if (const std::optional<ItemList>& generated = generator->GeneratedItems()) {
            items.insert(items.end(), generated->begin(), generated->end());
        }
    }
    return items;
}

// One generator with items is enough for true, so this does not say that every generator has
// finished. With no active generators it is false.
bool SortingTable::IsItemsGenerated() const {
    return std::ranges::any_of(GetItemsGenerators(), [](const ItemsGenerator* generator) {
        return generator->IsItemsGenerated();
    });
}

// The first live generator answers for the table, which fits as long as layers are set through
// SetGenerationLayer, since that gives them all the same value. Without generators the layer is 0.
int SortingTable::GenerationLayer() const {
    const std::vector<ItemsGenerator*> generators = GetItemsGenerators();
    return generators.empty() ? 0 : generators.front()->GenerationLayer();
}

void SortingTable::SetGenerationLayer(int layer) {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        generator->SetGenerationLayer(layer);
    }
}

// Builds a fresh list on each call and leaves out references that no longer resolve, so callers
// can use the pointers without null checks.
std::vector<ItemsGenerator*> SortingTable::GetItemsGenerators() const {
    std::vector<ItemsGenerator*> generators;
    for (const engine::Ref<ItemsGenerator>& entry : _activeGenerators) {
        if (ItemsGenerator* generator = entry.get()) {
            generators.push_back(generator);
        }
    }
    return generators;
}

// Resets the last part's spoiled state first, so that each early return leaves a plain sorting
// part. A pair counts as spoiled only in the order fresh item, then its spoiled variant; the same
// two items the other way round are not matched by this test.
void SortingTable::DetectSpoiledPair(std::span<const engine::Ref<Item>> targetItems) {
    _isSpoiledSorting = false;
    _spoiledItemId = engine::Guid();
    _insectsToMove.clear();
    if (targetItems.size() != 2 || targetItems.front() == nullptr ||
        targetItems.back() == nullptr) {
        return;
    }
    const Item* spoiled = OrderItemTraits::SpoiledVariantOf(*targetItems.front());
    if (spoiled == nullptr || !Item::Comparer.Equals(spoiled, targetItems.back().get())) {
        return;
    }
    _isSpoiledSorting = true;
    _spoiledItemId = spoiled->Id();
    const GameSettings* settings = GameSettings::Instance();
    const int most = settings != nullptr ? settings->InsectsSortingCount().y : 0;
    // Only capacity is set aside here: a highest count of 3 reserves room for 6 entries, while the
    // list itself stays empty until SpawnInsects fills it.
    if (most > 0) {
        _insectsToMove.reserve(static_cast<std::size_t>(2 * most));
    }
}

// Returns a pointer into _setups together with the copies of each kind per generator. The pointer
// is good only while _setups is left unchanged, and it is null only when there are no layouts.
std::pair<const SortingTable::TableSetup*, int> SortingTable::ChooseSetup(std::size_t kinds) const {
    if (_setups.empty()) {
        return {nullptr, 0};
    }
    const GameSettings* settings = GameSettings::Instance();
    // The first sorting level with two kinds is fixed instead of random: it takes the first layout
    // and 7 copies, whatever the settings say.
    if (GameSaveData::Instance().SortingPlayedCount() == 0 && kinds == 2) {
        return {&_setups.front(), TutorialItemsCount};
    }
    std::vector<const TableSetup*> fitting;
    for (const TableSetup& setup : _setups) {
        if (setup.Boxes.size() == kinds) {
            fitting.push_back(&setup);
        }
    }
    // Layouts with exactly one box per kind compete at random. If none fits, the first layout
    // stands in, and InitWith copes with the differing number of boxes.
    const TableSetup* chosen = ArrayExtensions::RandomOrDefault(fitting);
    if (chosen == nullptr) {
        engine::Log::Warning(engine::Format("{0}: no layout sorts {1} kinds; the first one is used",
                                            gameObject().name(), kinds));
        chosen = &_setups.front();
    }
    // The multiplier is drawn once per part, so all generators and boxes share it. A range of 2 to
    // 4 gives 2, 3 or 4; a reversed range gives 0, which leaves the item lists empty. Without
    // settings the tutorial's 7 is used.
    const int multiplier =
        settings != nullptr ? RandomCount(MultiplicationFor(*settings, kinds)) : TutorialItemsCount;
    return {chosen, multiplier};
}

// Detection has to come before the boxes are set up, because SpawnInsects relies on the spoiled
// flag and id. Clearing has to come before the new layout is switched on, because it turns off the
// root of every layout, including one that is chosen again.
void SortingTable::InitWith(std::span<const engine::Ref<Item>> targetItems, int trashCount) {
    DetectSpoiledPair(targetItems);
    ClearPreviousPart();
    const auto [setup, multiplier] = ChooseSetup(targetItems.size());
    if (setup != nullptr) {
        if (engine::GameObject* root = setup->Root.get()) {
            root->SetActive(true);
        }
        // A layout with fewer boxes than kinds sorts only the kinds it has boxes for, so that
        // every box can still be filled.
        const std::size_t used = std::min(targetItems.size(), setup->Boxes.size());
        // With 4 kinds and a layout of 2 boxes, only the first 2 kinds are spawned and sorted.
        const std::span<const engine::Ref<Item>> kinds = targetItems.first(used);
        ItemList everyKind;
        for (int copy = 0; copy < multiplier; ++copy) {
            everyKind.insert(everyKind.end(), kinds.begin(), kinds.end());
        }
        for (std::size_t i = 0; i < used; ++i) {
            const BoxSetup& entry = setup->Boxes[i];
            ItemsGenerator* generator = entry.Generator.get();
            TargetBox* box = CopyBox(entry);
            if (generator == nullptr || box == nullptr) {
                engine::Log::Warning(gameObject().name() +
                                     ": a layout entry lacks its generator or box");
                continue;
            }
            generator->InitWith(everyKind, 0);
            _activeGenerators.push_back(entry.Generator);
            // Every generator spawns each kind multiplier times, so a kind's total is the number
            // of generators times the multiplier. With 2 kinds and a multiplier of 7, each
            // generator gets 14 items, and the two together yield 14 of each kind, which is what
            // each box asks for.
            const ItemList wanted(used * static_cast<std::size_t>(multiplier), kinds[i]);
            box->InitWith(wanted);
            CustomBoxes().emplace_back(box);
            // Comes after the box's InitWith, since the box's target items decide whether it is
            // the spoiled one.
            SpawnInsects(entry, *box);
        }
    }
    // The base gets the full list of targets, even when the layout had boxes for only some of
    // them.
    TableWithTutorial::InitWith(targetItems, trashCount);
}

void SortingTable::ClearPreviousPart() {
    // A table stays loaded for the next part of its setting: the last part's layout goes back
    // out of play and its insects leave. Its boxes were copies, which the boxes manager drops.
    for (const TableSetup& setup : _setups) {
        if (engine::GameObject* root = setup.Root.get()) {
            root->SetActive(false);
        }
    }
    for (const engine::Ref<Insect>& insect : spawnedInsects_) {
        if (Insect* live = insect.get()) {
            engine::Destroy(&live->gameObject());
        }
    }
    // This list holds the insects of both boxes and is the one used to remove them. _insectsToMove
    // refers to some of the same insects and is emptied in DetectSpoiledPair, which InitWith runs
    // just before.
    spawnedInsects_.clear();
    _activeGenerators.clear();
    CustomBoxes().clear();
    _spoiledArea = {};
}

TargetBox* SortingTable::CopyBox(const BoxSetup& setup) {
    const TargetBox* original = setup.Box.get();
    if (original == nullptr) {
        return nullptr;
    }
    // The boxes manager destroys a part's boxes when the next part starts, so every part gets
    // its own copy of the layout's (inactive) box.
    TargetBox* box = engine::Instantiate(*original, original->transform().parent());
    if (box != nullptr) {
        box->gameObject().SetActive(true);
    }
    return box;
}

// Does nothing unless the part is spoiled, insects are enabled and both the module and the entry's
// area exist. It runs once per box, so each box draws its own number of insects.
void SortingTable::SpawnInsects(const BoxSetup& setup, TargetBox& box) {
    const GameSettings* settings = GameSettings::Instance();
    InsectsTableModule* insects = _insectsModule.get();
    Tovik::Area* area = setup.InsectsArea.get();
    if (!_isSpoiledSorting || settings == nullptr || !settings->IsInsectsEnabled() ||
        insects == nullptr || area == nullptr) {
        return;
    }
    // A box holds copies of a single kind, so its first target is enough to tell. An empty box
    // counts as not spoiled.
    const bool isSpoiledBox = !box.TargetItems().empty() && box.TargetItems().front() != nullptr &&
                              box.TargetItems().front()->Id() == _spoiledItemId;
    if (isSpoiledBox) {
        const engine::Ref<SortingTable> self(*this);
        box.TargetCompleted.Subscribe(
            [self] {
                if (SortingTable* table = self.get()) {
                    table->OnSpoiledBoxTargetCompleted();
                }
            },
            engine::Ref<engine::Object>(this));
        // Remembered for later: the other box's insects need this area as their destination when
        // the spoiled box reports a completed target.
        _spoiledArea = setup.InsectsArea;
    }
    const int count = RandomCount(settings->InsectsSortingCount());
    for (int i = 0; i < count; ++i) {
        Insect* insect = insects->SpawnTo(*area, true);
        if (insect == nullptr) {
            continue;
        }
        spawnedInsects_.emplace_back(insect);
        // Insects at the spoiled box are already where the others will go, so only those of the
        // other box are listed to move.
        if (!isSpoiledBox) {
            _insectsToMove.emplace_back(insect);
        }
    }
}

// Sets the zone before starting each insect, so that it moves with the spoiled box's area as its
// zone. Insects destroyed in the meantime are skipped, and without a remembered area nothing
// happens.
void SortingTable::OnSpoiledBoxTargetCompleted() {
    Tovik::Area* area = _spoiledArea.get();
    if (area == nullptr) {
        return;
    }
    for (const engine::Ref<Insect>& entry : _insectsToMove) {
        if (Insect* insect = entry.get()) {
            insect->SetZone(*area);
            insect->StartMoving();
        }
    }
}

void SortingTable::GenerateItems(std::function<void()> callback) {
    const std::vector<ItemsGenerator*> generators = GetItemsGenerators();
    // Each call gets a new run number, which its reports carry back. If run 2 starts while run 1
    // is still reporting, the late reports of run 1 no longer match and cannot lower the new
    // count.
    const unsigned run = ++run_;
    // The count and the callback are in place before any generator starts, so a generator that
    // reports straight from its GenerateItems call is counted correctly.
    remaining_ = static_cast<int>(std::ranges::count_if(
        generators, [](const ItemsGenerator* generator) { return generator->IsInitialized(); }));
    pendingCallback_ = std::move(callback);
    if (remaining_ == 0) {
        std::function<void()> done = std::move(pendingCallback_);
        if (done) {
            done();
        }
        return;
    }
    const engine::Ref<SortingTable> self(*this);
    for (ItemsGenerator* generator : generators) {
        generator->GenerateItems([self, run] {
            if (SortingTable* table = self.get()) {
                table->OnGeneratorCompleted(run);
            }
        });
    }
}

// Ignores reports from an older run and reports beyond the expected number. With 2 initialised
// generators the first report lowers the count to 1, and the second reaches 0 and runs the
// callback.
void SortingTable::OnGeneratorCompleted(unsigned run) {
    if (run != run_ || remaining_ <= 0) {
        return;
    }
    if (--remaining_ == 0) {
        // The callback is moved to a local before it runs, because it may call GenerateItems again
        // and store a new one in pendingCallback_.
        std::function<void()> done = std::move(pendingCallback_);
        if (done) {
            done();
        }
    }
}

void SortingTable::DestroyAllItems() {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        generator->DestroyAllItems();
    }
}

void SortingTable::DestroyCollectedItems() {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        generator->DestroyCollectedItems();
    }
}

void SortingTable::UnlinkItems(std::span<const engine::Ref<Item>> items) {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        generator->UnlinkItems(items);
    }
}

// Creates the module on first request. The flag, not the pointer, records that this was done, so
// later calls return whatever the member then holds.
TutorialTableModule* SortingTable::TutorialModule() {
    if (!isTutorialInited_) {
        isTutorialInited_ = true;
        TutorialModuleInternal = std::make_unique<TapTutorialTableModule>(*this);
    }
    return TutorialModuleInternal.get();
}

// Prepares each new item after the base has handled it: it listens for drags, makes sure the
// room-bound drag module is there and, on items with the spoiled id, attaches the effect.
void SortingTable::OnItemGenerated(Item& item) {
    TableWithTutorial::OnItemGenerated(item);
    const engine::Ref<SortingTable> self(*this);
    item.DragBegan.Subscribe(
        [self](Item& dragged, engine::PointerEventData& data) {
            if (SortingTable* table = self.get()) {
                table->OnItemDragBegan(dragged, data);
            }
        },
        engine::Ref<engine::Object>(this));
    item.EnsureModuleExists<DragWithinRoomModule>();
    const engine::GameObject* vfx = _spoiledItemsVfx.get();
    if (_isSpoiledSorting && vfx != nullptr && item.Id() == _spoiledItemId) {
        const engine::Ref<engine::GameObject> effect = engine::Instantiate(*vfx, &item.transform());
        if (effect) {
            // The effect is a child of the item, so resetting its transform places it at the
            // item's own origin.
            EngineClassesExtensions::Reset(effect->transform());
        }
    }
}

// Hides the tutorial while an item is dragged and schedules it again when that drag ends.
void SortingTable::OnItemDragBegan(Item& item, engine::PointerEventData& /*data*/) {
    TutorialTableModule* module = TutorialModule();
    if (module != nullptr) {
        module->HideTutorial();
    }
    // Once per drag: the handler removes itself when the drag ends.
    auto subscription = std::make_shared<engine::SubscriptionId>();
    const engine::Ref<SortingTable> self(*this);
    const engine::Ref<Item> dragged(&item);
    *subscription = item.DragEnded.Subscribe(
        [self, dragged, subscription](Item& /*ended*/, engine::PointerEventData& /*data*/) {
            if (Item* live = dragged.get()) {
                live->DragEnded.Unsubscribe(*subscription);
            }
            SortingTable* table = self.get();
            if (TutorialTableModule* tutorial =
                    table != nullptr ? table->TutorialModule() : nullptr) {
                tutorial->ScheduleTutorial();
            }
        },
        engine::Ref<engine::Object>(this));
    // Clearing after the raise makes each subscriber hear of one drag only; later drags reach just
    // those who subscribed since.
    FirstItemDrag.Raise();
    FirstItemDrag.Clear();
}

// Returns the part's state to its initial values, so a clone neither drives the original's
// generators and insects nor holds its pending callback. New run-time members need a reset here
// too.
void SortingTable::OnCloned() {
    TableWithTutorial::OnCloned();
    _activeGenerators.clear();
    _insectsToMove.clear();
    spawnedInsects_.clear();
    _spoiledArea = {};
    _isSpoiledSorting = false;
    _spoiledItemId = engine::Guid();
    run_ = 0;
    remaining_ = 0;
    pendingCallback_ = nullptr;
}
