/*
 * Loads the play scene and checks it in two ways: that the game controller's references lead to
 * the scene's own objects, and that nothing starts until the splash has handed over. Both tests
 * find objects by root name through Part and compare them with what the controller and the
 * singletons give out. The first drives the controller directly and waits on its callbacks, while
 * the second lets simulated time pass and watches the customers queue. The scene member has to be
 * filled before Part is used.
 */
#include "content/play/PlayContent.h"

#include "tests/game/content/play/PlayContentKit.h"

#include "game/customers/CustomersQueueController.h"
#include "game/customers/PassersController.h"
#include "game/flow/CashBoxManager.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameSettings.h"
#include "game/flow/LevelSetting.h"
#include "game/flow/SingleViewRoom.h"
#include "game/flow/TablesManager.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/ui/controller/GameManager.h"
#include "game/items/DragInputManager.h"
#include "game/items/Table.h"
#include "game/levels/LevelTypes.h"
#include "game/shared/TargetSetting.h"

#include "framework/app/AppSimpleSplash.h"

#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/services/Sdk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Names = content::PlayNames;

/// The play scene as the program loads it.
class GameSceneTest : public play_test::PlayContentFixture {
protected:
    // The level setting is static state that would otherwise carry over into the next test. It is
    // cleared before the base takes down the engine and the registries.
    void TearDown() override {
        LevelSetting::Clear();
        PlayContentFixture::TearDown();
    }

    // The name is matched against root objects, but the component may sit deeper under that root.
    // Null means either that no root has the name or that nothing below it carries a T.
    template <class T>
    T* Part(const char* name) {
        engine::GameObject* object = Named(*scene, name);
        return object != nullptr ? object->GetComponentInChildren<T>(true) : nullptr;
    }

    // Null until a test stores the loaded scene here, and Part dereferences it without a check.
    engine::Scene* scene = nullptr;
};

TEST_F(GameSceneTest, ControllerReachesEveryAuthoredPart) {
    scene = LoadGameScene();
    ASSERT_NE(scene, nullptr);
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->gameObject(), Named(*scene, Names::GameManager));

    // Tables, their room and the boxes.
    TablesManager* tables = Part<TablesManager>(Names::Tables);
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(manager->TableManager(), tables);
    EXPECT_EQ(tables->Room(), Part<SingleViewRoom>(Names::Room));
    const auto baseBoxes = static_cast<std::size_t>(TargetSetting::BaseBoxes);
    // The enum value serves as an index into the templates, so the list must be longer than the
    // value: index n needs at least n + 1 entries.
    ASSERT_GT(tables->TableTemplates().size(), baseBoxes);
    EXPECT_NE(tables->TableTemplates()[baseBoxes].get(), nullptr);
    EXPECT_EQ(manager->TargetBoxes(), Part<TargetBoxesManager>(Names::Tables));
    EXPECT_NE(manager->TutorialController(), nullptr);
    ASSERT_NE(Part<DragInputManager>(Names::DragInput), nullptr);
    EXPECT_EQ(DragInputManager::Instance(), Part<DragInputManager>(Names::DragInput));

    // Touch input goes through the scene's event system.
    engine::EventSystem* events = Part<engine::EventSystem>(Names::EventSystem);
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(manager->IsInputEnabled());
    // Switching the controller's input off must disable the event system component itself. It is
    // switched back on before the camera moves are tried.
    manager->SetIsInputEnabled(false);
    EXPECT_FALSE(events->enabled());
    manager->SetIsInputEnabled(true);
    EXPECT_TRUE(events->enabled());

    // The camera moves land on the scene's own views, and the street comes alive.
    GameCamera* camera = GameCamera::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(&camera->gameObject(), Named(*scene, Names::MainCamera));
    struct MoveCase {
        const char* target;
        // Null selects SwitchToCustomer in the loop below, because its leading float argument
        // keeps it from fitting this pointer type.
        void (GameManager::*move)(GameManager::Callback);
    };
    const MoveCase moves[] = {{Names::ResultCamera, &GameManager::SwitchToResult},
                              {Names::CustomerCamera, nullptr}};
    for (const MoveCase& c : moves) {
        SCOPED_TRACE(c.target);
        bool arrived = false;
        if (c.move != nullptr) {
            (manager->*c.move)([&] { arrived = true; });
        } else {
            manager->SwitchToCustomer(0.0f, [&] { arrived = true; });
        }
        // The wait is capped at one second, about twenty frames, so a callback that never comes
        // fails the expectation below instead of hanging the test.
        RunUntil([&] { return arrived; }, 1.0);
        EXPECT_TRUE(arrived);
        EXPECT_EQ(camera->LastBindCamera(), Part<engine::Camera>(c.target));
    }
    EXPECT_TRUE(Part<PassersController>(Names::Passers)->IsEnabled());

    // The cash box is made under its placement on first use.
    bool atTill = false;
    manager->SwitchToCashBox([&] { atTill = true; });
    RunUntil([&] { return atTill; }, 1.0);
    ASSERT_NE(manager->CashBoxIfMade(), nullptr);
    EXPECT_EQ(manager->CashBoxIfMade()->transform().parent(),
              &Named(*scene, Names::CashBoxPlacement)->transform());
}

TEST_F(GameSceneTest, SplashHandsOverToTheControllerWhichLinesUpTheCustomers) {
    engine::SdkSettings sdk;
    sdk.readyDelay = 0.0;
    // The SDK is started before the scene loads and with no ready delay, so it adds no waiting of
    // its own to the time limits below.
    engine::Sdk::Init(sdk);
    RegisterLevelTypes();
    scene = LoadGameScene();
    ASSERT_NE(scene, nullptr);
    CustomersQueueController* customers = Part<CustomersQueueController>(Names::Customers);
    ASSERT_NE(customers, nullptr);
    ASSERT_NE(Part<PlexaTools::AppSimpleSplash>(Names::SplashCanvas), nullptr);

    // Nothing starts while the splash is up.
    Run(1.0);
    EXPECT_TRUE(customers->Customers().empty());
    EXPECT_EQ(GameManager::Instance()->HudManager(), nullptr);

    // The queue was still empty after one second and gets at most two more, so the handover has to
    // fall inside that window.
    RunUntil([&] { return !customers->Customers().empty(); }, 2.0);
    ASSERT_NE(GameSettings::Instance(), nullptr);
    EXPECT_EQ(static_cast<int>(customers->Customers().size()),
              GameSettings::Instance()->CustomersQueueLength());
    EXPECT_NE(GameManager::Instance()->HudManager(), nullptr);
    // The splash goes once it has faded.
    Run(1.0);
    // The splash is looked up again by name, since a pointer kept from before the fade would refer
    // to a destroyed object.
    EXPECT_EQ(Part<PlexaTools::AppSimpleSplash>(Names::SplashCanvas), nullptr);
}

}  // namespace
