/*
 * Checks how SetDraggable switches an item between being dragged and being tapped. The first call
 * adds the modules and later calls only set them, so the tests count components as well as reading
 * their enabled flags. A draggable item has its drag and grab-hit modules on and its tap invoker
 * off, and the opposite call reverses this.
 */
#include "game/flow/VendelExtensions.h"
#include "game/items/CameraHitAction.h"
#include "game/items/DoActionTapInvoker.h"
#include "game/items/DragInputManager.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/items/GrabHitModule.h"

#include "tests/game/items/MechanismTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;

/// A bare item in a scene with a game camera and a drag input manager.
class VendelExtensionsTest : public vendel::mechanisms_test::MechanismFixture {
protected:
    void SetUp() override {
        MechanismFixture::SetUp();
        engine::GameObject::Create("DragInput")->AddComponent<DragInputManager>();
        item = &MakeItem("Jug", {2.0f, 0.5f, 1.0f});
    }

    template <class T>
    std::size_t CountOf() const {
        // Counts all components of the type, so a duplicate added by a second call would show up
        // as 2.
        return item->gameObject().GetComponents<T>().size();
    }

    Item* item = nullptr;
};

TEST_F(VendelExtensionsTest, EachSwitchSetsTheFourModulesAddingThemOnTheFirstCall) {
    struct Case {
        const char* name;
        std::vector<bool> calls;
        bool dragging;
        bool actionIsHit;  // the tap invoker runs the camera-hit action
    };
    // The action is set by a false call and stays: {false, true} ends draggable with the action
    // still there, while {true} alone leaves it null.
    const Case cases[] = {
        {"not draggable", {false}, false, true},
        {"draggable from the start", {true}, true, false},
        {"back to draggable keeps the hit action", {false, true}, true, true},
        {"switched twice the same way", {false, false}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an item without modules, so the fixture is rebuilt here, although it has
        // already been set up once for the test.
        TearDown();
        SetUp();
        for (const bool canDrag : c.calls) {
            VendelExtensions::SetDraggable(*item, canDrag);
        }

        ASSERT_EQ(CountOf<DragWithinRoomModule>(), 1u);
        ASSERT_EQ(CountOf<GrabHitModule>(), 1u);
        ASSERT_EQ(CountOf<DoActionTapInvoker>(), 1u);
        ASSERT_EQ(CountOf<CameraHitAction>(), 1u);
        const auto& invoker = *item->GetComponent<DoActionTapInvoker>();
        EXPECT_EQ(item->GetComponent<DragWithinRoomModule>()->enabled(), c.dragging);
        EXPECT_EQ(item->GetComponent<GrabHitModule>()->enabled(), c.dragging);
        EXPECT_EQ(invoker.enabled(), !c.dragging);
        EXPECT_EQ(invoker.Action(),
                  c.actionIsHit ? item->GetComponent<CameraHitAction>() : nullptr);
    }
}

TEST_F(VendelExtensionsTest, OnlyANotDraggableItemIsKnockedAwayByATap) {
    VendelExtensions::SetDraggable(*item, false);
    Tap(*item);
    const Vector3 knocked = item->Rigidbody()->velocity();
    EXPECT_GT(knocked.magnitude(), 0.0f);

    // Without this reset the last check would read the velocity left by the first tap.
    item->Rigidbody()->SetVelocity(Vector3::zero());
    VendelExtensions::SetDraggable(*item, true);
    Tap(*item);
    EXPECT_EQ(item->Rigidbody()->velocity(), Vector3::zero());
}

}  // namespace
