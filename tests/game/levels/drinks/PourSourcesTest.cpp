// The shipped drinks table's tank and machine taps, and the tank's liquid body.

#include "tests/game/content/items/ItemsContentKit.h"

#include "game/levels/drinks/CupItemModule.h"
#include "game/levels/drinks/CupItemsGenerator.h"
#include "game/levels/drinks/DrinksLevelTypes.h"
#include "game/levels/drinks/LiquidMachineSource.h"
#include "game/levels/drinks/LiquidSourceMesh.h"
#include "game/levels/drinks/LiquidTankSource.h"
#include "game/levels/drinks/LiquidsTable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Find.h"

#include <gtest/gtest.h>

namespace drinks_test {
namespace {

class PourSourcesTest : public items_content_test::ItemsContentFixture {
protected:
    void SetUp() override {
        ItemsContentFixture::SetUp();
        engine::GameObject* tableObject = Spawn(DrinksTableTemplate);
        // A failed assertion here makes GoogleTest skip the test body, so table_ is not used while
        // null.
        ASSERT_NE(tableObject, nullptr);
        table_ = tableObject->GetComponent<LiquidsTable>();
        Steps(1);
    }
    template <class T>
    static T& Only() {
        const std::vector<T*> found = engine::FindAll<T>();
        // Having none or several is an error, so a test cannot silently check the wrong source
        // after the table has changed.
        if (found.size() != 1) {
            throw std::logic_error("expected one source of that kind");
        }
        return *found.front();
    }
    // The half rounds to the nearest frame. A plain cast could lose one, as 0.46 / 0.02 may come
    // out just below 23.
    static void StepFor(double seconds) { Steps(static_cast<int>(seconds / Dt + 0.5)); }

    LiquidsTable* table_ = nullptr;
};

TEST_F(PourSourcesTest, TankDrainsWhileOpenAndRefillsAfterAPause) {
    LiquidTankSource& tank = Only<LiquidTankSource>();
    LiquidSourceMesh& body = *tank.LiquidMesh();
    ASSERT_EQ(body.Progress(), 1.0f);
    tank.Open();
    StepFor(1.0);
    // One second of pouring takes a fifth of the tank.
    EXPECT_NEAR(body.Progress(), 0.8f, 0.005f);
    tank.Close();
    const float closedAt = body.Progress();
    StepFor(0.18);
    EXPECT_EQ(body.Progress(), closedAt) << "the refill waits 0.2 s";
    StepFor(0.2);
    EXPECT_GT(body.Progress(), closedAt);
    // By now 0.88 s have passed since closing, 0.68 s of them refilling. The lost fifth is back,
    // so the tank refills faster than it drains.
    StepFor(0.5);
    EXPECT_EQ(body.Progress(), 1.0f) << "back to its starting level, no further";
}

TEST_F(PourSourcesTest, TankBodyIsACappedCylinderThatFollowsItsLevel) {
    LiquidSourceMesh& body = *Only<LiquidTankSource>().LiquidMesh();
    const engine::Mesh& mesh = *body.GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh.vertices().size(), 60u);
    // Each of the 20 sides is two triangles, six indices, and the cap over 20 corners is a fan of
    // 18 triangles: 120 + 54 = 174 indices.
    EXPECT_EQ(mesh.triangles().size(), 20u * 6u + 18u * 3u);
    // The mesh reference was taken before this change, so the body has to update its mesh in place
    // for the new level to show below.
    body.SetProgress(0.25f);
    Steps(1);
    const float level = body.Level();
    EXPECT_EQ(mesh.vertices()[0].y, 0.0f);
    EXPECT_EQ(mesh.vertices()[20].y, level);
    EXPECT_EQ(mesh.vertices()[59].y, level);
    // Progress beyond a full tank is clamped to one.
    body.SetProgress(2.0f);
    EXPECT_EQ(body.Progress(), 1.0f);
}

TEST_F(PourSourcesTest, MachineTapShowsItsStreamAfterStartingButTheCupFillsOnTime) {
    LiquidMachineSource& machine = Only<LiquidMachineSource>();
    CupItemsGenerator& dispenser = *table_->CupItemsGenerators().front();
    Item* cupItem = dispenser.CreateItem();
    dispenser.ReleaseItem(*cupItem);
    CupItemModule& cup = *cupItem->TryGetModule<CupItemModule>();
    cup.OnTriggerEnter(engine::Ref<engine::Collider>(machine.GetComponent<engine::Collider>()));
    // 0.2 s under the tap, then the machine's 0.3 s start.
    StepFor(0.46);
    EXPECT_FALSE(machine.IsOpen());
    StepFor(0.08);
    EXPECT_TRUE(machine.IsOpen());
    // 2.16 s have now passed: 0.2 s of waiting and 1.96 s of a 2 s fill. The next 0.08 s reach
    // 2.24 s and fill the cup. Were the fill to wait for the visible stream, it would take 2.5 s.
    StepFor(1.62);
    EXPECT_FALSE(cup.IsFull());
    StepFor(0.08);
    EXPECT_TRUE(cup.IsFull()) << "the fill runs from the cup's own opening of the tap";
    EXPECT_FALSE(machine.IsOpen());
}

}  // namespace
}  // namespace drinks_test
