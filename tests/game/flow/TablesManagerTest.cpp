/*
 * Checks how a TablesManager swaps the playable table for a level setting. The fixture supplies a
 * room, a drag input and a list of table templates indexed by setting, and the tests call
 * InitTable with a setting and a flag for a fake table. A real load copies the template under the
 * manager and binds the room to the table's camera and the input to the room, while a fake load
 * leaves both bindings alone. Refused calls must change nothing, which the tests confirm through
 * the table pointer, the room's camera and a shared call counter.
 */
#include "game/flow/TablesManager.h"

#include "game/flow/SingleViewRoom.h"
#include "game/items/DragInputManager.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/flow/LevelTestKit.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace level_test {
namespace {

using engine::Vector3;
using engine::test::Near;

class TablesManagerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Ref<engine::GameObject> roomObject = engine::GameObject::Create("Room");
        room_ = &roomObject->AddComponent<SingleViewRoom>();
        input_ = &engine::GameObject::Create("Input")->AddComponent<DragInputManager>();
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Tables");
        manager_ = &object->AddComponent<TablesManager>();
        manager_->SetRoom(engine::Ref(room_));
        // Settings 0 and 2 have tables; 1 has none.
        manager_->SetTableTemplates({engine::Ref(&TableTemplate("Base")), engine::Ref<Table>(),
                                     engine::Ref(&TableTemplate("Burger"))});
    }

    // A table template with a gameplay camera child, posed off the origin.
    TestTable& TableTemplate(const std::string& name) {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateTemplate(name);
        object->transform().SetLocalPosition({5.0f, 5.0f, 5.0f});
        object->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        TestTable& table = object->AddComponent<TestTable>();
        // The loaded tables are copies of this template and carry the same pointer, so their calls
        // are counted in the fixture's calls_ even after a copy is destroyed.
        table.calls = &calls_;
        table.SetIsRoomGeometryNeeded(false);
        engine::Ref<engine::GameObject> camera =
            engine::GameObject::CreateTemplate(name + "Camera");
        camera->transform().SetParent(&object->transform(), false);
        // The camera hangs under the template's own object, so a copy of the table has to end up
        // with the copied camera and not this one.
        table.SetGameplayCamera(engine::Ref(&camera->AddComponent<engine::Camera>()));
        return table;
    }

    static engine::Camera& OtherCamera() {
        return engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    }

    TableCalls calls_;
    SingleViewRoom* room_ = nullptr;
    DragInputManager* input_ = nullptr;
    TablesManager* manager_ = nullptr;
};

TEST_F(TablesManagerTest, LoadedTableSitsUnderTheManagerAndBindsTheRoom) {
    EXPECT_EQ(manager_->LoadedTableIdx(), TablesManager::NoTableLoaded);
    ASSERT_TRUE(manager_->InitTable(TargetSetting::BaseBoxes, false));
    Table* table = manager_->Table();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->gameObject().IsTemplate());
    EXPECT_EQ(table->transform().parent(), &manager_->transform());
    // The template is posed at (5, 5, 5) with a scale of 2, so zero and one here prove that the
    // pose was reset on loading.
    EXPECT_TRUE(Near(table->transform().localPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(table->transform().localScale(), Vector3::one()));
    EXPECT_TRUE(manager_->IsBaseTableLoaded());

    ASSERT_NE(table->GameplayCamera(), nullptr);
    // A reference still pointing at the template's camera would pass the null check above but fail
    // here.
    EXPECT_FALSE(table->GameplayCamera()->gameObject().IsTemplate());
    EXPECT_EQ(room_->Camera(), table->GameplayCamera());
    EXPECT_EQ(input_->Room(), room_);
}

TEST_F(TablesManagerTest, SameSettingIsRefusedAndChangesNothing) {
    ASSERT_TRUE(manager_->InitTable(TargetSetting::Burger, false));
    Table* table = manager_->Table();
    engine::Camera& other = OtherCamera();
    // Swapping in another camera makes a repeated binding visible: if a refused call bound the
    // room again, the table's camera would be back.
    room_->SetCamera(&other);

    EXPECT_FALSE(manager_->InitTable(TargetSetting::Burger, false));
    // Once the table is bound for play, asking for the same setting as a fake table is refused
    // too, so it can't fall back to scenery.
    EXPECT_FALSE(manager_->InitTable(TargetSetting::Burger, true));
    Steps(1);
    EXPECT_EQ(manager_->Table(), table);
    EXPECT_EQ(calls_.destroyAllItems, 0);
    EXPECT_EQ(room_->Camera(), &other);
    EXPECT_FALSE(manager_->IsBaseTableLoaded());
}

TEST_F(TablesManagerTest, FakeTableIsSceneryUntilAPartPlaysOnIt) {
    engine::Camera& other = OtherCamera();
    room_->SetCamera(&other);
    ASSERT_TRUE(manager_->InitTable(TargetSetting::BaseBoxes, true));
    ASSERT_NE(manager_->Table(), nullptr);
    EXPECT_EQ(room_->Camera(), &other);
    EXPECT_EQ(input_->Room(), nullptr);

    // Playing on the scenery binds the same table, once; nothing is made again.
    Table* scenery = manager_->Table();
    // Asking again for a fake table of the same setting is refused. The real request that follows
    // succeeds because the table is loaded but not yet bound.
    EXPECT_FALSE(manager_->InitTable(TargetSetting::BaseBoxes, true));
    EXPECT_EQ(room_->Camera(), &other);
    ASSERT_TRUE(manager_->InitTable(TargetSetting::BaseBoxes, false));
    EXPECT_EQ(manager_->Table(), scenery);
    EXPECT_EQ(room_->Camera(), scenery->GameplayCamera());
    EXPECT_EQ(input_->Room(), room_);
    EXPECT_FALSE(manager_->InitTable(TargetSetting::BaseBoxes, false));
    Steps(1);
    EXPECT_EQ(calls_.destroyAllItems, 0);
}

TEST_F(TablesManagerTest, NextSettingReplacesTheTableAndItsItems) {
    ASSERT_TRUE(manager_->InitTable(TargetSetting::BaseBoxes, true));
    // The reference reads as false once its object is destroyed, so it can be tested after the
    // table has gone, where a plain pointer could not.
    const engine::Ref<Table> first(manager_->Table());
    ASSERT_TRUE(manager_->InitTable(TargetSetting::Burger, false));
    // The items are cleared during InitTable itself, before a step has run. The old table object
    // is checked after the step below.
    EXPECT_EQ(calls_.destroyAllItems, 1);
    Steps(1);
    EXPECT_FALSE(first) << "the previous table is destroyed";
    ASSERT_NE(manager_->Table(), nullptr);
    EXPECT_EQ(manager_->LoadedTableIdx(), static_cast<int>(TargetSetting::Burger));
    EXPECT_EQ(room_->Camera(), manager_->Table()->GameplayCamera());
}

TEST_F(TablesManagerTest, SettingWithoutTemplateIsRefusedWithOneError) {
    ASSERT_TRUE(manager_->InitTable(TargetSetting::Burger, false));
    Table* table = manager_->Table();
    // With three entries in the list, 1 is an empty slot, 3 and 99 lie past the end and -1 lies
    // before the start. The four must end the same way.
    for (const int setting : {1, 3, 99, -1}) {
        SCOPED_TRACE(setting);
        // A new capture for each setting makes the expected count of one apply to that call alone.
        engine::LogCapture log;
        EXPECT_FALSE(manager_->InitTable(TargetSetting(setting), false));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(manager_->Table(), table);
        EXPECT_EQ(manager_->LoadedTableIdx(), static_cast<int>(TargetSetting::Burger));
    }
    // Destroyed objects may go only with a later step, so the table is checked once more after
    // one.
    Steps(1);
    EXPECT_EQ(manager_->Table(), table) << "the loaded table is left in place";
    EXPECT_EQ(calls_.destroyAllItems, 0);
}

}  // namespace
}  // namespace level_test
