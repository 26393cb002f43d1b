#pragma once

// Shared by the catalogue tests: item templates built in code with fixed ids, a catalogue
// registered under its resource name, price rows and a fresh saved progress per test.

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_test {

// "00000000-0000-0000-0000-0000000000NN": readable, and distinct per number.
inline std::string IdText(int number) {
    char text[40];
    std::snprintf(text, sizeof(text), "00000000-0000-0000-0000-%012d", number);
    return text;
}

inline engine::Guid IdOf(int number) {
    return *engine::Guid::Parse(IdText(number));
}

class CatalogueFixture : public PlexaTools::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        library_ = &engine::Resources::Register<ItemsLibrary>("ItemsLibrary",
                                                              std::make_unique<ItemsLibrary>());
    }

    // A template with an item of that id; the object is named after the item.
    Item& MakeItem(const std::string& name, int idNumber) {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateTemplate(name);
        Item& item = object->AddComponent<Item>();
        item.SetIdText(IdText(idNumber));
        item.SetItemName(name + " shown");
        return item;
    }

    ItemsCategory& AddEntry(ItemCategory category, std::vector<TemplateLink<Item>> free,
                            std::vector<TemplateLink<Item>> forAds = {},
                            std::vector<TemplateLink<Item>> forMoney = {}) {
        ItemsCategory entry;
        entry.SetCategory(category);
        entry.SetFreeItems(std::move(free));
        entry.SetItemsForAds(std::move(forAds));
        entry.SetItemsForMoney(std::move(forMoney));
        library_->Categories().push_back(std::move(entry));
        return library_->Categories().back();
    }

    // Price rows as the remote configuration gives them.
    void SetPriceRows(const std::string& rowsJson) {
        auto settings = std::make_unique<GameSettings>();
        // The settings' own complaints about fields these tests leave out.
        engine::LogCapture quiet;
        const engine::Result<void> read = engine::Json::Populate(
            *settings, "{\"_itemsCategoryPrices\": " + rowsJson + "}", engine::Json::Mode::Remote);
        ASSERT_TRUE(read.ok()) << read.error();
        engine::Resources::Register<GameSettings>("GameSettings", std::move(settings));
    }

    static GameSaveData& Save() { return GameSaveData::Instance(); }

    ItemsLibrary* library_ = nullptr;
};

}  // namespace catalogue_test
