#pragma once

// Shared by the menu tests: a catalogue of owned and locked templates built in code, order parts
// over them, and the names of offered items for readable comparisons.

#include "tests/game/items/CatalogueTestKit.h"

#include "game/customers/CustomersOrder.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/SpoiledItemDataModule.h"

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace menu_test {

class MenuFixture : public catalogue_test::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        engine::Random::Seed(2024);
    }

    // A template of the category's entry (the first entry unless asked), owned unless said.
    Item& Add(const std::string& name, ItemCategory category, bool owned = true,
              bool laterEntry = false) {
        Item& item = MakeItem(name, ++nextId_);
        ItemsCategory* entry = laterEntry ? nullptr : FindFirstEntry(category);
        if (entry == nullptr) {
            entry = &AddEntry(category, {});
        }
        // The catalogue makes its free items owned, so a locked one is sold for money.
        std::vector<TemplateLink<Item>> list = owned ? entry->FreeItems() : entry->ItemsForMoney();
        list.emplace_back(item);
        if (owned) {
            entry->SetFreeItems(std::move(list));
        } else {
            entry->SetItemsForMoney(std::move(list));
        }
        return item;
    }

    // A template the catalogue knows by id but lists in no entry's offer (a spoiled variant),
    // kept in a hidden entry of its own.
    Item& AddVariant(const std::string& name) {
        Item& item = MakeItem(name, ++nextId_);
        AddEntry(ItemCategory::Money, {TemplateLink<Item>(item)});
        return item;
    }

    static void GiveSpoiled(Item& item, Item& spoiled) {
        item.gameObject().AddComponent<SpoiledItemDataModule>().SetAuthoredData(
            TemplateLink<Item>(spoiled));
    }

    // A flat UI icon in the catalogue, so the item is drawn flat unless 3D is forced. Call
    // before Build.
    void GiveFlatIcon(Item& item) {
        engine::Texture2D& texture = engine::Assets::Create<engine::Texture2D>(8, 8);
        ItemsLibrary::ItemAddition addition;
        addition.item = TemplateLink<Item>(item);
        addition.icon = TemplateLink<engine::Sprite>(
            &engine::Sprite::Create(&texture, engine::Rect{0.0f, 0.0f, 8.0f, 8.0f}));
        additions_.push_back(addition);
        library_->SetUiItemAdditions(additions_);
    }

    // Call once every template is added.
    void Build() { library_->BuildRuntimeCache(); }

    static CustomersOrder::ItemList List(std::initializer_list<Item*> items) {
        CustomersOrder::ItemList list;
        for (Item* item : items) {
            list.emplace_back(item);
        }
        return list;
    }

    static CustomersOrder Part(TargetSetting setting, std::initializer_list<Item*> targets,
                               std::optional<CustomersOrder::ItemList> additions = std::nullopt) {
        return CustomersOrder(setting, OrdersCategory::Burger, List(targets),
                              SortMode::OneItemOneBox, std::move(additions));
    }

    static std::vector<std::string> Names(const std::vector<Item*>& items) {
        std::vector<std::string> names;
        for (const Item* item : items) {
            names.push_back(item != nullptr ? item->gameObject().name() : "<null>");
        }
        return names;
    }
    static std::vector<std::string> Names(const CustomersOrder::ItemList& items) {
        std::vector<std::string> names;
        for (const engine::Ref<Item>& item : items) {
            names.push_back(item ? item->gameObject().name() : "<null>");
        }
        return names;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::ranges::sort(names);
        return names;
    }

private:
    ItemsCategory* FindFirstEntry(ItemCategory category) {
        for (ItemsCategory& entry : library_->Categories()) {
            if (entry.Category() == category) {
                return &entry;
            }
        }
        return nullptr;
    }

    int nextId_ = 0;
    std::vector<ItemsLibrary::ItemAddition> additions_;
};

}  // namespace menu_test
