#pragma once

// Shared by the generator and table tests: a headless engine with preferences in a fresh folder
// (availability lives in the saved progress), a catalogue of item templates with fixed ids,
// settings with the minimum item count and input mode a test asks for, and generators that are
// live scene objects.

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/SizeDataModule.h"
#include "game/items/TutorialTableModule.h"
#include "game/shared/InputModuleType.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace table_test {

inline std::string IdText(int number) {
    char text[40];
    std::snprintf(text, sizeof(text), "00000000-0000-0000-0000-%012d", number);
    return text;
}

inline engine::Guid IdOf(int number) {
    return *engine::Guid::Parse(IdText(number));
}

using ItemList = std::vector<engine::Ref<Item>>;

class TableFixture : public PlexaTools::test::FrameworkFixture {
protected:
    static constexpr double Dt = 0.1;

    void SetUp() override {
        FrameworkFixture::SetUp();
        // Assets die with the engine, so a set-up after a tear-down registers fresh ones.
        settings_ = nullptr;
        library_ = &engine::Resources::Register<ItemsLibrary>("ItemsLibrary",
                                                              std::make_unique<ItemsLibrary>());
        InstallSettings(0, InputModuleType::Drag);
    }

    void TearDown() override {
        TutorialTableModule::ClearMakers();
        FrameworkFixture::TearDown();
    }

    // The first call registers the asset; later ones change it in place, since the asset is
    // loaded once.
    void InstallSettings(int minItemsCount, InputModuleType input) {
        if (settings_ == nullptr) {
            settings_ = &engine::Resources::Register<GameSettings>(
                "GameSettings", std::make_unique<GameSettings>());
        }
        const std::string remote =
            "{\"_inputModuleType\": " + std::to_string(static_cast<int>(input)) + "}";
        const std::string authored =
            "{\"_minItemsCountForDays\": " + std::to_string(minItemsCount) + "}";
        ASSERT_TRUE(engine::Json::Populate(*settings_, remote, engine::Json::Mode::Remote).ok());
        ASSERT_TRUE(engine::Json::Populate(static_cast<GameSettingsAuthoredFields&>(*settings_),
                                           authored, engine::Json::Mode::Remote)
                        .ok());
        ASSERT_EQ(GameSettings::Instance(), settings_);
        ASSERT_EQ(settings_->MinItemsCountForDays(), minItemsCount);
        ASSERT_EQ(settings_->InputModuleType(), input);
    }

    // A template with a sphere body without gravity, named after the item, with a size module
    // when a size is given.
    Item& Template(const std::string& name, int idNumber,
                   std::optional<ItemSizeClass> size = std::nullopt) {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateTemplate(name);
        object->AddComponent<engine::SphereCollider>(engine::Vector3::zero(), 0.25f);
        engine::Rigidbody& body = object->AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        Item& item = object->AddComponent<Item>();
        item.SetIdText(IdText(idNumber));
        item.SetRigidbody(&body);
        if (size) {
            object->AddComponent<SizeDataModule>().SetAuthoredData(*size);
        }
        return item;
    }

    // One catalogue entry; the saved progress makes its free items available and leaves the
    // money items locked. Call Catalogue() after the last entry.
    void AddCategory(ItemCategory category, const std::vector<Item*>& free,
                     const std::vector<Item*>& locked = {}) {
        ItemsCategory entry;
        entry.SetCategory(category);
        entry.SetFreeItems(std::vector<TemplateLink<Item>>(free.begin(), free.end()));
        entry.SetItemsForMoney(std::vector<TemplateLink<Item>>(locked.begin(), locked.end()));
        library_->Categories().push_back(std::move(entry));
        for (Item* item : free) {
            GameSaveData::Instance().SetItemAvailability(item->Id(), ItemAvailability::Available);
        }
        for (Item* item : locked) {
            GameSaveData::Instance().SetItemAvailability(item->Id(), ItemAvailability::Locked);
        }
    }

    void Catalogue() { library_->BuildRuntimeCache(); }

    // A live generator at the scene root, with the given delays.
    static ItemsGenerator& MakeGenerator(const std::string& name, float initialDelay = 0.0f,
                                         float generationDelay = 0.0f) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
        ItemsGenerator& generator = object->AddComponent<ItemsGenerator>();
        generator.SetInitialDelay(initialDelay);
        generator.SetGenerationDelay(generationDelay);
        return generator;
    }

    static void Steps(int count, double dt = Dt) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(dt);
        }
    }

    // How many copies of each item name a list holds.
    static std::map<std::string, int> CountByName(const ItemList& items) {
        std::map<std::string, int> counts;
        for (const engine::Ref<Item>& item : items) {
            ++counts[item ? item->gameObject().name() : "<missing>"];
        }
        return counts;
    }

    static std::map<std::string, int> CountByName(const std::optional<ItemList>& items) {
        return items ? CountByName(*items) : std::map<std::string, int>{};
    }

    ItemsLibrary* library_ = nullptr;
    GameSettings* settings_ = nullptr;
};

}  // namespace table_test
