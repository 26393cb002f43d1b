/*
 * Turns item templates into live items in two stages: InitWith stores the list to spawn,
 * optionally padded with random trash, and GenerateItems starts a coroutine that walks it. For
 * each template, Spawn makes a copy, sets it up, records it, announces it and pushes it. The
 * templates and the spawned items are separate lists, so Deinit drops the first and leaves the
 * second to the destroy and unlink methods. GenerateItems needs an InitWith before it; without a
 * template list the run ends at once.
 */
#include "game/items/ItemsGenerator.h"

#include "game/items/AlternateViewModule.h"
#include "game/items/Item.h"
#include "game/items/ItemsGeneratorDistribution.h"
#include "game/items/ItemsLibrary.h"

#include "libs/extensions/ArrayExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <utility>

namespace {

using Tovik::Extensions::ArrayExtensions;

// The distinct known catalogue categories of the items, in order of first appearance.
std::vector<ItemCategory> CategoriesOf(std::span<const engine::Ref<Item>> items,
                                       const ItemsLibrary& library) {
    std::vector<ItemCategory> categories;
    for (const engine::Ref<Item>& item : items) {
        if (const Item* live = item.get()) {
            const ItemCategory category = library.GetCategoryFor(live->Id());
            // An id the library doesn't know also comes back as None, so such targets add nothing
            // to the trash pool.
            if (category != ItemCategory::None) {
                // Two Fruits targets give one entry, so InitWith adds that category's items to the
                // pool once, not twice.
                ArrayExtensions::AddExclusive(categories, category);
            }
        }
    }
    return categories;
}

}  // namespace

engine::Transform& ItemsGenerator::GenerationRoot() const {
    engine::Transform* root = _generationRoot.get();
    return root != nullptr ? *root : transform();
}

void ItemsGenerator::SetParameters(float initialDelay, float generationDelay,
                                   engine::Ref<engine::Transform> generationRoot,
                                   int generationLayer, float itemsScale,
                                   engine::Ref<engine::PhysicMaterial> itemsMaterial) {
    _initialDelay = initialDelay;
    _generationDelay = generationDelay;
    _generationRoot = generationRoot;
    _generationLayer = generationLayer;
    _itemsScale = itemsScale;
    _itemsPhysicMaterial = itemsMaterial;
}

engine::PhysicMaterial* ItemsGenerator::ItemsPhysicMaterial() const {
    return _itemsPhysicMaterial.get();
}

ItemsGeneratorDistribution* ItemsGenerator::GeneratorDistribution() const {
    return _generatorDistribution.get();
}

void ItemsGenerator::SetDistributionModule(engine::Ref<ItemsGeneratorDistribution> distribution) {
    _generatorDistribution = distribution;
}

void ItemsGenerator::Awake() {
    // Replaces the stored module even when the object has no such component, so a module set by
    // hand must be set after Awake.
    _generatorDistribution = GetComponent<ItemsGeneratorDistribution>();
}

// Leaves the clone uninitialised, with no templates, spawned items or run, so its DestroyAllItems
// can't reach items the source recorded.
void ItemsGenerator::OnCloned() {
    itemsToGenerate_.reset();
    generatedItems_.reset();
    isInitialized_ = false;
    generation_ = {};
}

void ItemsGenerator::InitWith(std::span<const engine::Ref<Item>> targetItems, int trashCount) {
    ItemList toGenerate(targetItems.begin(), targetItems.end());
    const ItemsLibrary* library = ItemsLibrary::Instance();
    // With no trash wanted or no library, the list is just the targets.
    if (trashCount > 0 && library != nullptr) {
        // The pool holds every available item of the targets' categories, targets included.
        ItemList pool;
        for (const ItemCategory category : CategoriesOf(targetItems, *library)) {
            const std::vector<Item*>* items = library->GetItems(category);
            if (items == nullptr) {
                continue;
            }
            for (Item* candidate : *items) {
                // Availability is tested on the candidate; what an override of
                // SelectAvailableTrashItem returns in its place isn't tested again.
                if (candidate != nullptr && candidate->IsAvailable()) {
                    if (Item* selected = SelectAvailableTrashItem(*candidate)) {
                        pool.emplace_back(selected);
                    }
                }
            }
        }
        const ItemList trash = ArrayExtensions::GetRandom(pool, trashCount, true);
        toGenerate.insert(toGenerate.end(), trash.begin(), trash.end());
    }
    // Stored last, so targetItems may view the current list: it has been read in full by now.
    // Three targets and a trashCount of 2 give five templates if the pool isn't empty.
    itemsToGenerate_ = std::move(toGenerate);
    HideLid();
    isInitialized_ = true;
}

// The base version accepts each candidate as it is; an override can swap in another template.
Item* ItemsGenerator::SelectAvailableTrashItem(Item& filteringItem) {
    return &filteringItem;
}

// Neither stops a run that already has its snapshot nor touches the spawned items.
void ItemsGenerator::Deinit() {
    itemsToGenerate_.reset();
    ShowLid();
    isInitialized_ = false;
}

void ItemsGenerator::GenerateItems(std::function<void()> callback) {
    if (generation_.IsRunning()) {
        throw engine::UsageError("ItemsGenerator::GenerateItems: a run is still spawning on '" +
                                 gameObject().name() + "'");
    }
    // The kept handle is what IsGenerating and the check above look at.
    generation_ = StartRoutine(GenerationRoutine(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine across the waits. With delays
// of 1.0 and 0.5, three templates spawn at about 1.0, 1.5 and 2.0 seconds and the callback comes
// at 2.5, since the last item is followed by a delay too.
engine::Routine ItemsGenerator::GenerationRoutine(std::function<void()> callback) {
    if (!itemsToGenerate_) {
        co_return;
    }
    if (_isShuffleEnabled) {
        // Shuffles the stored list itself, so ItemsToGenerate shows the spawn order; the snapshot
        // must be taken after this.
        ArrayExtensions::Shuffle(*itemsToGenerate_);
    }
    // A list left from an earlier run is kept, and the new items are appended to it.
    if (!generatedItems_) {
        generatedItems_.emplace();
        generatedItems_->reserve(itemsToGenerate_->size());
    }
    // A snapshot: a Deinit or a new InitWith during the run must not pull the list away.
    const ItemList templates = *itemsToGenerate_;
    co_await engine::Seconds(_initialDelay);
    for (const engine::Ref<Item>& itemTemplate : templates) {
        if (const Item* source = itemTemplate.get()) {
            Spawn(*source);
        }
        // Without a positive delay the loop doesn't suspend, so the items all spawn in one go
        // after the initial delay. A template that is gone by its turn is skipped, but its delay
        // is still waited.
        if (_generationDelay > 0.0f) {
            co_await engine::Seconds(_generationDelay);
        }
    }
    if (callback) {
        callback();
    }
}

Item* ItemsGenerator::Spawn(const Item& itemTemplate) {
    Item* item = engine::Instantiate(itemTemplate, &GenerationRoot());
    if (item == nullptr) {
        return nullptr;
    }
    SetupItemInstance(*item);
    // Recorded before the event is raised, so a handler that reads GeneratedItems already finds
    // the item.
    AddGeneratedItem(*item);
    CallItemGenerated(*item);
    // The push comes after the handlers have run; an item without a body is just left where it was
    // placed.
    if (engine::Rigidbody* body = item->Rigidbody()) {
        body->AddForce(_generateForce, engine::ForceMode::Impulse);
    }
    return item;
}

void ItemsGenerator::SetupItemInstance(Item& item) {
    ItemsGeneratorDistribution* distribution = _generatorDistribution.get();
    // The fallback is the generator's own position, not that of the generation root.
    item.transform().SetPosition(distribution != nullptr ? distribution->GetPosition()
                                                         : transform().position());
    item.SetLayer(_generationLayer);
    item.SetPhysicMaterial(_itemsPhysicMaterial.get());
    // A scale of zero or less keeps the template's own scale.
    if (_itemsScale > 0.0f) {
        item.transform().SetLocalScale(engine::Vector3{_itemsScale, _itemsScale, _itemsScale});
    }
    if (variantionEnebled_) {
        if (AlternateViewModule* views =
                item.gameObject().GetComponentInChildren<AlternateViewModule>()) {
            views->TrySelectView();
        }
    }
}

void ItemsGenerator::HideLid() {
    if (engine::Transform* lid = _lid.get()) {
        lid->gameObject().SetActive(false);
    }
}

void ItemsGenerator::ShowLid() {
    if (engine::Transform* lid = _lid.get()) {
        lid->gameObject().SetActive(true);
    }
}

void ItemsGenerator::DestroyAllItems() {
    if (!generatedItems_) {
        return;
    }
    for (const engine::Ref<Item>& item : *generatedItems_) {
        if (Item* live = item.get()) {
            engine::Destroy(&live->gameObject());
        }
    }
    // The list stays present but empty, so IsItemsGenerated turns false.
    generatedItems_->clear();
}

void ItemsGenerator::DestroyCollectedItems() {
    if (!generatedItems_) {
        return;
    }
    std::erase_if(*generatedItems_, [](const engine::Ref<Item>& item) {
        Item* live = item.get();
        // Refs whose object is gone stay listed along with the uncollected items, so readers of
        // the list must check each ref.
        if (live == nullptr || !live->IsCollected()) {
            return false;
        }
        engine::Destroy(&live->gameObject());
        return true;
    });
}

void ItemsGenerator::UnlinkItems(std::span<const engine::Ref<Item>> items) {
    if (!generatedItems_) {
        return;
    }
    // Each ref passed removes at most one entry. The span must not view the generator's own list,
    // because erasing shifts it.
    for (const engine::Ref<Item>& item : items) {
        // Identity: Ref equality compares the object, not the item's Id.
        const auto found = std::ranges::find(*generatedItems_, item);
        if (found != generatedItems_->end()) {
            generatedItems_->erase(found);
        }
    }
}

// Also takes items made elsewhere, even before the first run. Duplicates aren't checked, so an
// item added twice is listed twice.
void ItemsGenerator::AddGeneratedItem(Item& item) {
    if (!generatedItems_) {
        generatedItems_.emplace();
        if (itemsToGenerate_) {
            generatedItems_->reserve(itemsToGenerate_->size());
        }
    }
    generatedItems_->emplace_back(item);
}

void ItemsGenerator::CallItemGenerated(Item& item) {
    // A radius of zero or less adds no sphere, but the event is still raised.
    if (_inputColliderRad > 0.0f) {
        engine::SphereCollider& sphere = item.gameObject().AddComponent<engine::SphereCollider>(
            engine::Vector3::zero(), _inputColliderRad);
        sphere.SetIsTrigger(true);
    }
    InvokeItemGenerated(item);
}

void ItemsGenerator::InvokeItemGenerated(Item& item) {
    ItemGenerated.Raise(item);
}
