/*
 * Checks an action that lifts an item from its rest pose to an anchor, lets it be dragged there,
 * and animates it back when dropped. Pointer events are sent to the item and reach the action
 * through its input modules; DoThing takes a resting item and drops a grabbed one. The first
 * animation step runs inside the call that starts the animation, and a step's pose shows on the
 * body one frame later, so the frame counts here depend on that delay. The fixture creates the
 * drag manager and the camera before any bottle.
 */
#include "game/items/TakeDropAction.h"

#include "game/items/DoActionTapInvoker.h"
#include "game/items/DragInputManager.h"
#include "game/items/Item.h"
#include "game/items/SimpleDragModule.h"
#include "tests/game/items/ItemTestKit.h"

#include "game/flow/GameCamera.h"
#include "game/shared/Layers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace vendel::items_test {
namespace {

using engine::Quaternion;
using engine::Vector3;

bool Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    return (a - b).magnitude() <= tolerance;
}

// A quaternion and its negative describe the same rotation, so the absolute value of the dot
// product is compared with 1: a dot of -1 passes as equal. Both inputs have to be of unit length.
bool Near(Quaternion a, Quaternion b, float tolerance = 1e-4f) {
    return std::abs(std::abs(Quaternion::Dot(a, b)) - 1.0f) <= tolerance;
}

/// Notes the body's pose when each animation finishes.
class RecordingTakeDrop : public TakeDropAction {
public:
    void TakeAnimationCallback() override {
        // The base runs first, so the pose is noted after its own end-of-take work.
        TakeDropAction::TakeAnimationCallback();
        takePose = Pose();
        ++takeCallbacks;
    }
    // Records without calling the base version.
    void DropAnimationCallback() override {
        dropPose = Pose();
        ++dropCallbacks;
    }

    struct BodyPose {
        Vector3 position;
        Quaternion rotation;
    };
    // Reads the rigidbody rather than the transform, since the body is what the tests follow. The
    // item must have one.
    BodyPose Pose() const {
        const engine::Rigidbody& body = *Item()->Rigidbody();
        return {body.position(), body.rotation()};
    }

    int takeCallbacks = 0;
    int dropCallbacks = 0;
    // Empty until the matching callback has run, so tests assert the callback count before they
    // read the pose.
    std::optional<BodyPose> takePose;
    std::optional<BodyPose> dropPose;
};

class TakeDropActionTest : public ItemFixture {
protected:
    static constexpr Vector3 Rest{1.0f, 1.0f, 1.0f};
    static constexpr Vector3 AnchorPoint{2.0f, 7.5f, 3.0f};
    static constexpr Vector3 DragEuler{0.0f, 90.0f, 0.0f};

    void SetUp() override {
        ItemFixture::SetUp();
        manager = &engine::GameObject::Create("DragInput")->AddComponent<DragInputManager>();
        engine::GameObject& cameraObject = *engine::GameObject::Create("GameCamera").get();
        cameraObject.transform().SetPosition({0.0f, 10.0f, -10.0f});
        camera = &cameraObject.AddComponent<GameCamera>();
    }

    RecordingTakeDrop& MakeBottle() {
        // Points item at the newest bottle. After a second call in the same test, events sent
        // through item no longer reach the first one.
        item = &MakeItem("Bottle", AppleId, Rest);
        RecordingTakeDrop& made = item->gameObject().AddComponent<RecordingTakeDrop>();
        made.SetDragRotation(DragEuler);
        made.Anchor = AnchorPoint;
        // Fixes the rest pose at Rest now, before anything moves the item; drops return to it.
        made.CacheTransformIfNotYet();
        // The counters belong to the fixture, so bottles made in the same test add to the same
        // totals.
        made.Took.Subscribe([this](TakeDropAction&) { ++took; });
        made.Dropped.Subscribe([this](TakeDropAction&) { ++dropped; });
        return made;
    }

    Vector3 BodyPosition() const { return item->Rigidbody()->position(); }

    DragInputManager* manager = nullptr;
    GameCamera* camera = nullptr;
    Item* item = nullptr;
    engine::PointerEventData data;
    int took = 0;
    int dropped = 0;
};

TEST_F(TakeDropActionTest, WakingBuildsATapInvokerADisabledDragModuleAndAHiddenTrigger) {
    RecordingTakeDrop& action = MakeBottle();

    DoActionTapInvoker* tap = action.TapModule();
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->AcceptDragAttempt());
    EXPECT_EQ(tap->Action(), &action);
    ASSERT_NE(action.DragModule(), nullptr);
    // The drag module and the trigger start disabled and are switched on when a take finishes, so
    // a resting item answers through the tap invoker alone.
    EXPECT_FALSE(action.DragModule()->enabled());

    auto* trigger = dynamic_cast<engine::BoxCollider*>(action.FullscreenDragTrigger());
    ASSERT_NE(trigger, nullptr);
    const engine::Transform& placed = trigger->transform();
    EXPECT_EQ(trigger->gameObject().name(), "DragTrigger");
    EXPECT_EQ(placed.parent(), &item->transform());
    EXPECT_EQ(placed.localPosition(), Vector3::zero());
    EXPECT_EQ(placed.localScale(), Vector3::one());
    EXPECT_TRUE(Near(placed.localRotation(), Quaternion::identity()));
    EXPECT_EQ(trigger->gameObject().layer(), Layers::IgnorePhysics);
    EXPECT_EQ(trigger->size(), (Vector3{35.0f, 35.0f, 5.0f}));
    EXPECT_FALSE(trigger->enabled());
}

TEST_F(TakeDropActionTest, AuthoredTapModuleMeansNoPartsAreMade) {
    item = &MakeItem("Bottle", AppleId, Rest);
    engine::GameObject& go = item->gameObject();
    // While the object is inactive the new action does not wake, which leaves time to hand it the
    // tap module. On an active object it would wake inside AddComponent and build its own parts.
    go.SetActive(false);
    DoActionTapInvoker& tap = go.AddComponent<DoActionTapInvoker>();
    TakeDropAction& action = go.AddComponent<TakeDropAction>();
    // The drag module and trigger are passed as null and stay unmade: an authored tap module is
    // enough to stop the building of all three parts.
    action.SetInputParts(&tap, nullptr, nullptr);
    go.SetActive(true);

    EXPECT_EQ(action.TapModule(), &tap);
    EXPECT_EQ(go.GetComponents<DoActionTapInvoker>().size(), 1u);
    EXPECT_EQ(go.GetComponent<SimpleDragModule>(), nullptr);
    EXPECT_EQ(item->transform().childCount(), 0);
}

TEST_F(TakeDropActionTest, LowFrameRateTakeAppliesTwoStepsAndEndsExactlyOnTheAnchor) {
    RecordingTakeDrop& action = MakeBottle();
    Frame(0.15);  // the take's first step runs inside the call with this frame's real duration

    action.DoThing();
    EXPECT_TRUE(action.IsGrabbed);
    EXPECT_EQ(took, 1);
    // Once taken, the item no longer treats the start of a drag as a tap.
    EXPECT_FALSE(action.TapModule()->AcceptDragAttempt());

    Frame(0.15);  // the first step lands (t = 0.75, eased 0.9375); the second is t = 1
    // The take lasts 0.2 s, so 0.15 s gives t = 0.75, and easing out gives 1 - 0.25 * 0.25 =
    // 0.9375. The height is then 1 + 6.5 * 0.9375 = 7.09375.
    EXPECT_TRUE(Near(BodyPosition(), Rest + (AnchorPoint - Rest) * 0.9375f));
    EXPECT_EQ(action.takeCallbacks, 0);

    // Two steps add up to 0.3 s, past the 0.2 s duration, so t is held at 1 and the body ends on
    // the anchor instead of beyond it. The callback waits for this frame, when that last pose has
    // landed.
    Frame(0.15);
    ASSERT_EQ(action.takeCallbacks, 1);
    EXPECT_TRUE(Near(action.takePose->position, AnchorPoint));
    EXPECT_TRUE(Near(action.takePose->rotation, Quaternion::Euler(DragEuler)));
    EXPECT_TRUE(action.DragModule()->enabled());
    EXPECT_TRUE(action.IsDragAllowed());
    engine::Collider& trigger = *action.FullscreenDragTrigger();
    EXPECT_TRUE(trigger.enabled());
    // The trigger is a child of the item but is placed in world space, 10 units in front of the
    // camera.
    EXPECT_TRUE(Near(trigger.transform().position(),
                     camera->transform().position() + camera->transform().forward() * 10.0f));
}

TEST_F(TakeDropActionTest, AnimationsRunOnRealTimeWhateverTheTimeScale) {
    struct Case {
        const char* name;
        bool take;
        int framesBeforeCallback;  // frames of 1/16 s after the call
    };
    // Take: 0.2 s is reached at the fourth step (one in the call, three in frames); drop: 0.3 s
    // at the fifth.
    const Case cases[] = {{"take", true, 4}, {"drop", false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTakeDrop& action = MakeBottle();
        // On scaled time a frame would count as only 1/64 s and the callbacks would come far later
        // than expected.
        engine::Time::SetTimeScale(0.25f);
        Frame(0.0625);
        if (!c.take) {
            // Setting the flag by hand sends DoThing down the drop path without playing a take
            // first.
            action.IsGrabbed = true;
        }
        action.DoThing();
        for (int frame = 0; frame < c.framesBeforeCallback - 1; ++frame) {
            Frame(0.0625);
        }
        EXPECT_EQ(c.take ? action.takeCallbacks : action.dropCallbacks, 0);
        Frame(0.0625);
        EXPECT_EQ(c.take ? action.takeCallbacks : action.dropCallbacks, 1);
        // The time scale is global, so it is put back before the next case.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(TakeDropActionTest, TapRightAfterTakeDropsFromWhereTheTakeHadGot) {
    RecordingTakeDrop& action = MakeBottle();
    Frame(0.05);
    item->OnPointerClick(data);  // through the tap invoker: takes
    Frame(0.05);
    const Vector3 midway = BodyPosition();
    ASSERT_FALSE(Near(midway, Rest));

    item->OnPointerClick(data);  // drops
    EXPECT_FALSE(action.IsGrabbed);
    EXPECT_EQ(took, 1);
    EXPECT_EQ(dropped, 1);
    Frame(0.05);
    const Vector3 firstDropStep = BodyPosition();
    // The drop starts from the midway point, so its first step must already be closer to Rest, yet
    // not there. A drop starting from the anchor would show the body farther away.
    EXPECT_LT((firstDropStep - Rest).magnitude(), (midway - Rest).magnitude());
    EXPECT_GT((firstDropStep - Rest).magnitude(), 0.0f);

    // Eight more frames add 0.4 s, more than the 0.3 s a drop lasts. The take's callback must stay
    // silent because the drop replaced it.
    for (int frame = 0; frame < 8; ++frame) {
        Frame(0.05);
    }
    EXPECT_EQ(action.takeCallbacks, 0);
    ASSERT_EQ(action.dropCallbacks, 1);
    EXPECT_TRUE(Near(action.dropPose->position, Rest));
}

TEST_F(TakeDropActionTest, DragFromTheRestingItemTakesThenGrabsThenDropsAndFrees) {
    RecordingTakeDrop& action = MakeBottle();
    Frame(0.05);

    item->OnBeginDrag(data);  // the tap invoker takes the drag attempt as a tap
    EXPECT_TRUE(action.IsGrabbed);
    EXPECT_EQ(took, 1);
    item->OnDrag(data);  // still taking: nothing grabs
    EXPECT_EQ(manager->GrabbedBody(), nullptr);

    // Six frames make 0.3 s, enough for the 0.2 s take and the extra frame before its callback.
    for (int frame = 0; frame < 6; ++frame) {
        Frame(0.05);
    }
    ASSERT_EQ(action.takeCallbacks, 1);

    // The same event that did nothing during the take now grabs the body, because the finished
    // take has enabled the drag module. The tap invoker stays off while the body is held.
    item->OnDrag(data);
    EXPECT_EQ(manager->GrabbedBody(), item->Rigidbody());
    EXPECT_FALSE(action.TapModule()->enabled());

    // Ending the drag releases the body and resets the input parts at once, while the drop
    // animation is still running, so the item can be taken again before it is back at rest.
    item->OnEndDrag(data);
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(action.IsGrabbed);
    EXPECT_EQ(manager->GrabbedBody(), nullptr);
    EXPECT_FALSE(action.DragModule()->enabled());
    EXPECT_FALSE(action.FullscreenDragTrigger()->enabled());
    EXPECT_TRUE(action.TapModule()->enabled());
    EXPECT_TRUE(action.TapModule()->AcceptDragAttempt());
    EXPECT_TRUE(action.IsAnimating());
}

TEST_F(TakeDropActionTest, DragEndingDuringTheTakeDropsAtOnceAndTheTakeNeverFinishes) {
    RecordingTakeDrop& action = MakeBottle();
    Frame(0.05);
    item->OnBeginDrag(data);
    Frame(0.05);
    item->OnEndDrag(data);

    EXPECT_FALSE(action.IsGrabbed);
    EXPECT_EQ(dropped, 1);
    // Half a second would be enough for either animation to finish, so a silent take callback
    // means the take was cancelled. The drag module therefore stays disabled.
    for (int frame = 0; frame < 10; ++frame) {
        Frame(0.05);
    }
    EXPECT_EQ(action.takeCallbacks, 0);
    EXPECT_EQ(action.dropCallbacks, 1);
    EXPECT_FALSE(action.DragModule()->enabled());
}

TEST_F(TakeDropActionTest, DropOnARestingItemDoesNothing) {
    RecordingTakeDrop& action = MakeBottle();
    // Nothing was taken, so the call neither raises Dropped nor starts an animation.
    action.Drop(true);
    Frame(0.5);
    EXPECT_EQ(dropped, 0);
    EXPECT_FALSE(action.IsAnimating());
    EXPECT_EQ(action.dropCallbacks, 0);
}

TEST_F(TakeDropActionTest, LockedItemIgnoresTapsAndDragAttemptsButATakenOneStillDrops) {
    RecordingTakeDrop& resting = MakeBottle();
    resting.Lock();
    item->OnPointerClick(data);
    item->OnBeginDrag(data);
    item->OnEndDrag(data);
    EXPECT_FALSE(resting.IsGrabbed);
    EXPECT_EQ(took, 0);

    took = 0;
    dropped = 0;
    RecordingTakeDrop& taken = MakeBottle();
    Frame(0.05);
    item->OnBeginDrag(data);
    // The lock comes after the take, and ending the drag must still drop the item, or it would
    // stay in the grabbed state.
    taken.Lock();
    item->OnEndDrag(data);
    EXPECT_EQ(took, 1);
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(taken.IsGrabbed);
}

TEST_F(TakeDropActionTest, AnchorIsTheFootOnTheItemsDragPlane) {
    RecordingTakeDrop& action = MakeBottle();
    action.SetAnchor({1.0f, 10.0f, 2.0f});
    // Only the height changes: y = 10 is replaced by the plane's height, while x and z are kept,
    // which is the perpendicular foot on a horizontal plane.
    EXPECT_TRUE(Near(action.Anchor, {1.0f, DragInputManager::DefaultDragPlaneShift, 2.0f}));
}

TEST_F(TakeDropActionTest, UncachedRestPoseIsTakenAtTheFirstDropStep) {
    item = &MakeItem("Bottle", AppleId, Rest);
    RecordingTakeDrop& action = item->gameObject().AddComponent<RecordingTakeDrop>();
    action.Anchor = AnchorPoint;
    // The item moves after the action was added and no pose has been cached, so a pose read on
    // waking would give Rest instead of this point.
    item->transform().SetPosition({4.0f, 1.0f, 0.0f});
    action.IsGrabbed = true;
    // The drop's first step runs inside this call, so the rest pose can be read without a frame.
    // The flag above is needed because Drop ignores an item that is not grabbed.
    action.Drop(true);
    EXPECT_TRUE(Near(action.DefaultPosition(), {4.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace vendel::items_test
