#pragma once

// Shared by the tests of the authored item content: a headless engine with preferences in a
// fresh folder, the area's templates registered, the catalogue read from the game's own
// settings file and game settings made fresh per test.

#include "content/items/ItemsContent.h"

#include "game/flow/GameSettings.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/levels/LevelTypes.h"
#include "game/shared/InputModuleType.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace items_content_test {

class ItemsContentFixture : public PlexaTools::test::FrameworkFixture {
protected:
    static constexpr double Dt = 0.02;

    void SetUp() override {
        FrameworkFixture::SetUp();
        content::RegisterItemsContent();
        // The level types name the tables.
        RegisterLevelTypes();
        settings_ = &engine::Resources::Register<GameSettings>("GameSettings",
                                                               std::make_unique<GameSettings>());
        library_ = ItemsLibrary::Instance();
        ASSERT_NE(library_, nullptr) << "settings/ItemsLibrary.json did not load";
        library_->BuildRuntimeCache();
    }

    void SetInputMode(InputModuleType mode) {
        const std::string text =
            "{\"_inputModuleType\": " + std::to_string(static_cast<int>(mode)) + "}";
        ASSERT_TRUE(engine::Json::Populate(*settings_, text, engine::Json::Mode::Remote).ok());
    }

    // Fields the remote configuration never touches (the till's banknotes, the minimum count).
    void ConfigureAuthored(const std::string& fieldsJson) {
        ASSERT_TRUE(engine::Json::Populate(static_cast<GameSettingsAuthoredFields&>(*settings_),
                                           fieldsJson, engine::Json::Mode::Remote)
                        .ok());
    }

    // The catalogue item of that shown name, or null.
    Item* CatalogueItem(const std::string& shownName) const {
        for (Item* item : library_->GetAllItems()) {
            if (item->Name() == shownName) {
                return item;
            }
        }
        return nullptr;
    }

    // A live copy of a registered template in the active scene, or null.
    static engine::GameObject* Spawn(const std::string& resource) {
        engine::GameObject* source = engine::Resources::Load<engine::GameObject>(resource);
        return source != nullptr ? engine::Instantiate(*source).get() : nullptr;
    }

    static void Steps(int count, double dt = Dt) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(dt);
        }
    }

    GameSettings* settings_ = nullptr;
    ItemsLibrary* library_ = nullptr;
};

}  // namespace items_content_test
