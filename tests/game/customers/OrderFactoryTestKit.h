/*
 * Backs the order factory tests with a context that answers the factory's queries from plain
 * public fields, so a test describes a situation by assigning them. SetUp starts the engine, seeds
 * the generator, registers the level types and builds the context; the test then makes templates,
 * which enter themselves in the context's maps, and passes the context on with TakeContext.
 * Ownership moves at that point but the fixture's raw pointer stays, so fields changed later still
 * steer the factory's next order.
 */
#pragma once

// Shared by the order factory tests: catalogue item templates made in code and a context whose
// tuning, progress and catalogue each test sets directly.

#include "game/customers/CustomersOrder.h"
#include "game/customers/CustomersOrderFactoryContext.h"
#include "game/items/ColorDataModule.h"
#include "game/items/HalfItemDataModule.h"
#include "game/items/Item.h"
#include "game/items/ItemOptions.h"
#include "game/items/ItemsGroup.h"
#include "game/items/SizeDataModule.h"
#include "game/items/SpoiledItemDataModule.h"
#include "game/levels/LevelTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orders_test {

/// A context over plain fields.
class TestOrderContext : public CustomersOrderFactoryContext {
public:
    OrderGenerationTuning tuning;
    OrderGenerationProgress progress;
    // The first catalogue entry of each category.
    std::map<ItemCategory, std::vector<Item*>> entries;
    // Items of later entries of a category, seen only by GetAllItems.
    std::map<ItemCategory, std::vector<Item*>> laterEntries;
    // MakeItem and MakeVariant both fill this map and the next, so an id resolves even when its
    // template stands in no entry.
    std::map<engine::Guid, Item*> byId;
    std::map<engine::Guid, ItemCategory> categories;
    // Holds ids, not pointers. MakeVariant adds nothing here, so a variant counts as unavailable
    // until a test inserts its id.
    std::set<engine::Guid> owned;
    Item* iceCube = nullptr;
    ItemsOptions burgerOptions;
    ItemsOptions trashBurgerOptions;

    // A category missing here weighs 1, so a test that wants a weight of zero has to write it.
    std::map<OrdersCategory, float> odds;
    std::vector<OrdersCategory> vipRotation;
    OrdersCategoriesUnlockSequence unlockSequence;
    std::set<OrdersCategory> unlocked;
    std::optional<OrdersCategory> forced;
    int completedCommonLevels = 0;
    std::optional<OrdersCategory> lastVipLevel;
    int vipLevelsPassed = 0;
    std::vector<ElixirType> shownElixirs;

    OrderGenerationTuning Tuning() const override { return tuning; }
    OrderGenerationProgress Progress() const override { return progress; }

    std::vector<Item*> GetItems(ItemCategory category) const override {
        // The method is const, so it looks the key up with find; operator[] would have to insert
        // the missing key. An unknown category gives an empty list.
        const auto found = entries.find(category);
        return found != entries.end() ? found->second : std::vector<Item*>{};
    }
    std::vector<Item*> GetAllItems(ItemCategory category) const override {
        // Works on a copy, so appending the later entries leaves the first entry's own list as it
        // was. The first entry's items come first in the result.
        std::vector<Item*> all = GetItems(category);
        const auto later = laterEntries.find(category);
        if (later != laterEntries.end()) {
            all.insert(all.end(), later->second.begin(), later->second.end());
        }
        return all;
    }
    Item* GetItem(const engine::Guid& id) const override {
        const auto found = byId.find(id);
        return found != byId.end() ? found->second : nullptr;
    }
    ItemCategory GetCategoryFor(const engine::Guid& id) const override {
        const auto found = categories.find(id);
        return found != categories.end() ? found->second : ItemCategory::None;
    }
    bool IsAvailable(const Item& item) const override { return owned.contains(item.Id()); }
    Item* IceCube() const override { return iceCube; }
    const ItemsOptions* BurgerItemsOptions() const override { return &burgerOptions; }
    const ItemsOptions* TrashBurgerItemsOptions() const override { return &trashBurgerOptions; }

    float GetOddsFor(OrdersCategory category) const override {
        const auto found = odds.find(category);
        return found != odds.end() ? found->second : 1.0f;
    }
    OrdersCategory GetNearestVipOrderCategory(OrdersCategory category) const override {
        // An empty rotation has to return here, because front() below needs at least one element.
        // With a rotation of Juice and Sweets, Sweets stays Sweets and Burger becomes Juice.
        if (vipRotation.empty() || std::ranges::find(vipRotation, category) != vipRotation.end()) {
            return category;
        }
        return vipRotation.front();
    }
    OrdersCategoriesUnlockSequence UnlockSequence() const override { return unlockSequence; }
    bool IsOrdersCategoryUnlocked(OrdersCategory category) const override {
        return unlocked.contains(category);
    }
    // Writes to the same set the unlock query reads, so an unlock made by the factory shows in its
    // next query and in the test.
    void SetOrdersCategoryUnlocked(OrdersCategory category) override { unlocked.insert(category); }
    std::optional<OrdersCategory> ForcedOrderCategory() const override { return forced; }
    int CompletedCommonLevels() const override { return completedCommonLevels; }
    std::optional<OrdersCategory> LastVipLevel() const override { return lastVipLevel; }
    int VipLevelsPassed() const override { return vipLevelsPassed; }
    std::vector<ElixirType> ShownElixirs() const override { return shownElixirs; }
    void SetShownElixirs(std::vector<ElixirType> shown) override {
        shownElixirs = std::move(shown);
    }
};

/// A fresh headless engine, a seeded generator and a context the factory will own.
class OrderFactoryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init();
        // The fixed seed makes the random draws repeat from run to run.
        engine::Random::Seed(1234);
        // Which items a part draws is its setting's level type's choice.
        RegisterLevelTypes();
        owned_ = std::make_unique<TestOrderContext>();
        // Taken before TakeContext can empty the owning pointer. It stays valid only while the
        // fixture, or the factory that took the context, is alive.
        context = owned_.get();
    }
    // Runs after the test body, so a factory local to the test is already destroyed. A context
    // nobody took is destroyed later, with the fixture.
    void TearDown() override { engine::Engine::Shutdown(); }

    // Hands the context to a factory; the fixture keeps its pointer to change it later.
    std::unique_ptr<CustomersOrderFactoryContext> TakeContext() { return std::move(owned_); }

    // A catalogue template of the category's first entry (or a later one), owned unless said.
    Item& MakeItem(const std::string& name, ItemCategory category, bool available = true,
                   bool laterEntry = false) {
        engine::GameObject& object = *engine::GameObject::CreateTemplate(name);
        Item& item = object.AddComponent<Item>();
        engine::Guid id;
        // The counter is cut to one byte and shared with MakeVariant, so ids made here stay
        // distinct for the first 256 templates of a test.
        id.bytes[0] = static_cast<std::uint8_t>(++nextId_);
        id.bytes[15] = 0x42;
        // The item must carry the same id as the map keys below, since IsAvailable and Purchase go
        // by item.Id().
        item.SetNewGuid(id);
        (laterEntry ? context->laterEntries : context->entries)[category].push_back(&item);
        context->byId[id] = &item;
        context->categories[id] = category;
        // A locked item is still listed in its entry and found by id; only the owned set tells it
        // apart.
        if (available) {
            context->owned.insert(id);
        }
        return item;
    }
    // A template known to the catalogue by id but not listed in any entry (half items, spoiled
    // variants).
    Item& MakeVariant(const std::string& name, ItemCategory category) {
        engine::GameObject& object = *engine::GameObject::CreateTemplate(name);
        Item& item = object.AddComponent<Item>();
        engine::Guid id;
        id.bytes[0] = static_cast<std::uint8_t>(++nextId_);
        // The last byte differs from the one in MakeItem, which keeps the two kinds of id apart
        // even when the first byte repeats.
        id.bytes[15] = 0x17;
        item.SetNewGuid(id);
        context->byId[id] = &item;
        context->categories[id] = category;
        return item;
    }
    static void GiveColor(Item& item) { item.gameObject().AddComponent<ColorDataModule>(); }
    static void GiveHalf(Item& item, Item& half) {
        item.gameObject().AddComponent<HalfItemDataModule>().SetAuthoredData(
            TemplateLink<Item>(half));
    }
    static void GiveSpoiled(Item& item, Item& spoiled) {
        item.gameObject().AddComponent<SpoiledItemDataModule>().SetAuthoredData(
            TemplateLink<Item>(spoiled));
    }
    void Purchase(const Item& item) {
        // Only the recent list grows. An item made as locked stays locked after this call.
        context->progress.RecentlyPurchasedItems.push_back(item.Id());
    }

    TestOrderContext* context = nullptr;

private:
    // Empty once TakeContext has run, so a test can hand over the context once.
    std::unique_ptr<TestOrderContext> owned_;
    int nextId_ = 0;
};

// Occurrences of each item in a target list, by name.
inline std::map<std::string, int> CountByName(const CustomersOrder::ItemList& items) {
    // A new key starts at zero, so the first sighting counts as 1. Empty references gather under
    // one name: two apples and one empty reference give Apple 2 and <null> 1. Different templates
    // with the same name are counted together.
    std::map<std::string, int> counts;
    for (const engine::Ref<Item>& item : items) {
        ++counts[item ? item->gameObject().name() : std::string("<null>")];
    }
    return counts;
}

}  // namespace orders_test
