/*
 * Steps small scenes and checks which contact hooks run, in what order and with which arguments,
 * and that changes to colliders, layers and hierarchy reach the simulation. Record puts a listener
 * on an object, and each hook it hears adds a line such as "Gate.TriggerEnter(Ball)" to the shared
 * contacts trace: the listener's label, the hook, then the name of the other object. Steps
 * advances the world and fills the trace; TakeContacts and TriggerLines empty it, while LinesOf
 * only reads. Tests therefore drop the lines of their setup before the step they examine. Those
 * that record over a table of cases also clear the trace by hand after Engine::Init, as it belongs
 * to the fixture.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

/// Throws from its trigger hook, as a broken game script would.
class ThrowingHook : public Behaviour {
public:
    void OnTriggerEnter(Ref<Collider> /*other*/) override { throw std::runtime_error("boom"); }
};

/// Destroys whatever enters it.
class Shredder : public Behaviour {
public:
    void OnTriggerEnter(Ref<Collider> other) override { Destroy(&other->gameObject()); }
};

/// Hears only the end of an overlap.
class ExitCounter : public Behaviour {
public:
    int exits = 0;
    void OnTriggerExit(Ref<Collider> /*other*/) override { ++exits; }
};

class ColliderTest : public test::PhysicsFixture {
protected:
    // A static trigger volume named "Gate".
    GameObject& Gate(Vector3 position, Vector3 size) {
        GameObject& go = StaticBox("Gate", position, size);
        go.GetComponent<BoxCollider>()->SetIsTrigger(true);
        return go;
    }

    // A unit box moved only by its transform. The kinematic body keeps gravity from shifting it,
    // yet lets it take part in trigger pairs that a box without a body would not.
    GameObject& KinematicBox(const std::string& name, Vector3 position, bool trigger) {
        GameObject& go = StaticBox(name, position, Vector3::one());
        go.GetComponent<BoxCollider>()->SetIsTrigger(trigger);
        go.AddComponent<Rigidbody>().SetIsKinematic(true);
        return go;
    }

    // The trigger lines so far, then empties the trace; the floor's contacts are left out.
    test::ContactTrace TriggerLines() {
        test::ContactTrace result;
        // TakeContacts has already emptied the trace, so the collision lines skipped here are gone
        // for later checks too.
        for (const std::string& line : TakeContacts()) {
            if (line.find(".Trigger") != std::string::npos) {
                result.push_back(line);
            }
        }
        return result;
    }

    // The lines of one label, in order.
    std::vector<std::string> LinesOf(const std::string& label) const {
        std::vector<std::string> result;
        for (const std::string& line : contacts) {
            // rfind with position 0 can match only at the start. The dot ends the label, so "Gate"
            // does not pick up lines of a label like "Gate2".
            if (line.rfind(label + ".", 0) == 0) {
                result.push_back(line);
            }
        }
        return result;
    }
};

// One enter, then only stays, then one exit.
::testing::AssertionResult EnterStaysExit(const std::vector<std::string>& lines,
                                          const std::string& prefix) {
    // The size is tested first, which keeps front() and back() off an empty list. Three lines is
    // the least that holds an enter, a stay and an exit.
    if (lines.size() < 3 || lines.front() != prefix + "TriggerEnter(Ball)" ||
        lines.back() != prefix + "TriggerExit(Ball)") {
        return ::testing::AssertionFailure() << lines.size() << " lines, first and last wrong";
    }
    // Skips the first and last lines, checked above; with 5 lines it looks at 1, 2 and 3.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        if (lines[i] != prefix + "TriggerStay(Ball)") {
            return ::testing::AssertionFailure() << "line " << i << " is " << lines[i];
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ColliderTest, BodyFallingThroughTriggerEntersStaysAndExits) {
    // No floor here: the gate spans y from -0.5 to 0.5 and the ball, starting at 2, has to leave
    // it again below.
    Record(Gate({0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f}), "Gate");
    Record(Ball("Ball", {0.0f, 2.0f, 0.0f}, 0.25f), "Ball");

    Steps(60);

    EXPECT_TRUE(EnterStaysExit(LinesOf("Gate"), "Gate."));
    const std::vector<std::string> ball = LinesOf("Ball");
    ASSERT_FALSE(ball.empty());
    EXPECT_EQ(ball.front(), "Ball.TriggerEnter(Gate)");
    EXPECT_EQ(ball.back(), "Ball.TriggerExit(Gate)");
    // Both sides hear of the overlap in the same steps, so their counts match.
    EXPECT_EQ(ball.size(), LinesOf("Gate").size());
}

TEST_F(ColliderTest, DestroyedBodyGivesTheSurvivorAnExitWithNullOther) {
    Floor();
    // The gate spans y from 0 to 1 and the ball rests on the floor inside it, so only its
    // destruction can end the overlap.
    Record(Gate({0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f}), "Gate");
    GameObject& ball = Ball("Ball", {0.0f, 0.25f, 0.0f}, 0.25f);
    Record(ball, "Ball");
    Steps(3);
    ASSERT_EQ(LinesOf("Gate").front(), "Gate.TriggerEnter(Ball)");
    TakeContacts();

    Destroy(&ball);
    Steps(1);

    // The ball's own recorder went with it, which leaves a single line. The gate still gets its
    // exit, but has no object left to name.
    EXPECT_EQ(TakeContacts(), (test::ContactTrace{"Gate.TriggerExit(null)"}));
    // The exit comes once; the ended pair must not be reported again.
    Steps(2);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(ColliderTest, TriggerTurnedOnAroundRestingBodyEnters) {
    struct Case {
        const char* name;
        std::function<void(GameObject& gate)> turnOff;
        std::function<void(GameObject& gate)> turnOn;
    };
    const Case cases[] = {
        {"collider enabled", [](GameObject& g) { g.GetComponent<Collider>()->SetEnabled(false); },
         [](GameObject& g) { g.GetComponent<Collider>()->SetEnabled(true); }},
        {"object activated", [](GameObject& g) { g.SetActive(false); },
         [](GameObject& g) { g.SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        contacts.clear();
        Floor();
        GameObject& ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
        Record(ball, "Ball");
        // The gate has no recorder, so the lines expected below are the ball's alone.
        GameObject& gate = Gate({0.0f, 0.5f, 0.0f}, {3.0f, 3.0f, 3.0f});
        c.turnOff(gate);
        Steps(50);
        // The case rests on this: a sleeping body must be noticed by a trigger that appears around
        // it, without moving or being woken by the test.
        EXPECT_TRUE(BodyOf(ball).IsSleeping());
        EXPECT_TRUE(TriggerLines().empty());

        c.turnOn(gate);
        Steps(1);
        EXPECT_EQ(TriggerLines(), (test::ContactTrace{"Ball.TriggerEnter(Gate)"}));
        Steps(1);
        EXPECT_EQ(TriggerLines(), (test::ContactTrace{"Ball.TriggerStay(Gate)"}));
    }
}

TEST_F(ColliderTest, KinematicAndTriggerPairsReportAsTriggers) {
    struct Case {
        const char* name;
        bool firstHasBody;
        bool firstIsTrigger;
        bool secondHasBody;
        bool secondIsTrigger;
        test::ContactTrace expected;
    };
    // A pair reports when at least one side is a trigger and at least one has a body. The third
    // case lacks the trigger and the fourth lacks the body, so both expect an empty trace.
    const Case cases[] = {
        {"kinematic trigger and kinematic body",
         true,
         true,
         true,
         false,
         {"A.TriggerEnter(B)", "B.TriggerEnter(A)"}},
        {"two triggers, one on a body",
         false,
         true,
         true,
         true,
         {"A.TriggerEnter(B)", "B.TriggerEnter(A)"}},
        {"two kinematic solids", true, false, true, false, {}},
        {"static trigger and static box", false, true, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        contacts.clear();
        auto make = [&](const char* name, bool body, bool trigger) -> GameObject& {
            // Either position leaves the unit boxes overlapping: 0.3 apart in height at most,
            // where 1 would separate them.
            GameObject& go = body ? KinematicBox(name, {0.0f, 0.3f, 0.0f}, trigger)
                                  : StaticBox(name, Vector3::zero(), Vector3::one());
            // StaticBox takes no trigger flag, so it is set here for boxes without a body.
            go.GetComponent<BoxCollider>()->SetIsTrigger(trigger);
            return go;
        };
        // A is made before B, which is why its line comes first in the expected traces.
        Record(make("A", c.firstHasBody, c.firstIsTrigger), "A");
        Record(make("B", c.secondHasBody, c.secondIsTrigger), "B");
        Steps(1);
        EXPECT_EQ(TakeContacts(), c.expected);
    }
}

TEST_F(ColliderTest, IgnoredLayerPairNeitherTouchesNorTriggers) {
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, as the setting holds for the pair in either order. Layer 8
    // against itself stays unaffected.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    Floor().SetLayer(9);
    // Placed under the floor, so the ball has to pass through a solid and then a trigger, both on
    // the ignored layer.
    GameObject& gate = Gate({0.0f, -3.0f, 0.0f}, {4.0f, 1.0f, 4.0f});
    gate.SetLayer(9);
    Record(gate, "Gate");
    GameObject& ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
    ball.SetLayer(8);
    Record(ball, "Ball");

    Steps(60);

    // At -4 the top of the ball, radius 0.5, is level with the gate's underside at -3.5. Anything
    // lower has passed right through.
    EXPECT_LT(ball.transform().position().y, -4.0f);
    EXPECT_TRUE(contacts.empty());

    Physics::IgnoreLayerCollision(8, 9, false);
    // Five units aside, clear of the gate, which ends at x = 2.
    GameObject& second = Ball("Second", {5.0f, 0.5f, 0.0f});
    second.SetLayer(8);
    Steps(30);
    EXPECT_NEAR(second.transform().position().y, 0.5f, 0.02f);  // resting on the floor
}

TEST_F(ColliderTest, CallbacksRunExitsThenEntersThenStaysOlderColliderFirst) {
    // Labelled "T" though the object is named "Gate", so the trace shows both: "T." when the gate
    // listens, "(Gate)" when a box names it.
    Record(Gate(Vector3::zero(), {4.0f, 4.0f, 4.0f}), "T");
    GameObject& k1 = KinematicBox("K1", {0.0f, 0.0f, 0.0f}, false);
    GameObject& k2 = KinematicBox("K2", {10.0f, 0.0f, 0.0f}, false);
    GameObject& k3 = KinematicBox("K3", {1.0f, 0.0f, 0.0f}, false);
    Record(k1, "K1");
    Record(k2, "K2");
    Record(k3, "K3");
    Steps(1);
    // Drops the enters of K1 and K3, which begin inside the gate; K2 begins outside at x = 10.
    TakeContacts();

    // K1 leaves, K2 comes in and K3 stays, so a single step has to deliver an exit, an enter and a
    // stay. Within each pair the gate is told first, as its collider was made first.
    k1.transform().SetPosition({10.0f, 0.0f, 5.0f});
    k2.transform().SetPosition({0.0f, 1.0f, 0.0f});
    Steps(1);

    EXPECT_EQ(TakeContacts(), (test::ContactTrace{"T.TriggerExit(K1)", "K1.TriggerExit(Gate)",
                                                  "T.TriggerEnter(K2)", "K2.TriggerEnter(Gate)",
                                                  "T.TriggerStay(K3)", "K3.TriggerStay(Gate)"}));
}

TEST_F(ColliderTest, CollisionHooksNameTheOtherSide) {
    GameObject& floor = Floor();
    test::ContactRecorder& floorHooks = Record(floor, "Floor");
    GameObject& ball = Ball("Ball", {0.0f, 1.0f, 0.0f});
    test::ContactRecorder& ballHooks = Record(ball, "Ball");

    // Stops at the first step with a contact, so the trace holds the enters and no stays. The
    // bound of 60 ends the loop if the ball never lands.
    for (int i = 0; i < 60 && contacts.empty(); ++i) {
        Steps(1);
    }

    ASSERT_EQ(TakeContacts(),
              (test::ContactTrace{"Floor.CollisionEnter(Ball)", "Ball.CollisionEnter(Floor)"}));
    const Collision& hit = ballHooks.lastCollision;
    // The ball's hook is given the floor's side. The floor has no body, hence the null rigidbody;
    // the floor's hook gets the ball's body below.
    EXPECT_EQ(hit.collider.get(), floor.GetComponent<Collider>());
    EXPECT_EQ(hit.gameObject.get(), &floor);
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    // Dropped 0.5 units: about sqrt(2 g 0.5) = 3.13 upwards relative to the ball; the step of
    // contact is a little early or late.
    EXPECT_NEAR(hit.relativeVelocity.y, 3.13f, 0.3f);
    ASSERT_FALSE(hit.contacts.empty());
    // The normal points towards the side that hears it: up for the ball, down for the floor.
    EXPECT_TRUE(test::Near(hit.contacts.front().normal, Vector3::up(), 1e-3f));
    EXPECT_EQ(floorHooks.lastCollision.rigidbody.get(), &BodyOf(ball));
    ASSERT_FALSE(floorHooks.lastCollision.contacts.empty());
    EXPECT_TRUE(
        test::Near(floorHooks.lastCollision.contacts.front().normal, Vector3::down(), 1e-3f));

    Steps(1);
    EXPECT_EQ(TakeContacts(),
              (test::ContactTrace{"Floor.CollisionStay(Ball)", "Ball.CollisionStay(Floor)"}));
}

TEST_F(ColliderTest, BodyThatDetectsNoCollisionsFallsThroughAndLeavesQueries) {
    Floor();
    GameObject& ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
    BodyOf(ball).SetDetectCollisions(false);
    Record(ball, "Ball");
    // Only the ball lies on this ray, half a unit above the floor, so a miss shows that it has
    // left the queries.
    EXPECT_FALSE(Physics::Raycast(Ray({0.0f, 0.5f, -5.0f}, Vector3::forward())));

    Steps(30);

    // A resting ball would stay at 0.5; below -0.5 all of it is under the floor's surface.
    EXPECT_LT(ball.transform().position().y, -0.5f);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(ColliderTest, ToggledColliderExitsThenEntersAgain) {
    struct Case {
        const char* name;
        int stepsBetween;
        test::ContactTrace afterOff;
        test::ContactTrace afterOn;
    };
    // Hooks run only inside a step. With a step between, the exit and the enter arrive separately;
    // with none, switching off leaves no line yet, and the next step delivers both, exit first,
    // although the overlap looks unbroken.
    const Case cases[] = {
        {"over a step",
         1,
         {"Gate.TriggerExit(Ball)", "Ball.TriggerExit(Gate)"},
         {"Gate.TriggerEnter(Ball)", "Ball.TriggerEnter(Gate)"}},
        {"between two steps",
         0,
         {},
         {"Gate.TriggerExit(Ball)", "Ball.TriggerExit(Gate)", "Gate.TriggerEnter(Ball)",
          "Ball.TriggerEnter(Gate)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        contacts.clear();
        Floor();
        GameObject& gate = Gate({0.0f, 0.5f, 0.0f}, {3.0f, 3.0f, 3.0f});
        Record(gate, "Gate");
        Record(Ball("Ball", {0.0f, 0.5f, 0.0f}), "Ball");
        Steps(2);
        // Drops the first enter and stay, so the enter seen later can come only from the toggle.
        TakeContacts();

        gate.GetComponent<Collider>()->SetEnabled(false);
        Steps(c.stepsBetween);
        EXPECT_EQ(TriggerLines(), c.afterOff);
        gate.GetComponent<Collider>()->SetEnabled(true);
        Steps(1);
        EXPECT_EQ(TriggerLines(), c.afterOn);
    }
}

TEST_F(ColliderTest, ChildColliderJoinsItsParentsBodyAndHooksReachBoth) {
    Record(Gate({0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f}), "Gate");
    GameObject& root = *GameObject::Create("Root").get();
    root.transform().SetPosition({0.0f, 2.0f, 0.0f});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    GameObject& child = *GameObject::Create("Ball").get();
    // False keeps the local pose instead of the world one, so the child moves to its parent.
    child.transform().SetParent(&root.transform(), false);
    child.transform().SetLocalPosition({0.0f, 0.0f, 0.5f});
    SphereCollider& sphere = child.AddComponent<SphereCollider>(Vector3::zero(), 0.25f);
    // The labels differ from the object names: the child is named "Ball" and labelled "Child".
    // Only this tells the two listeners of the compound apart from the name the gate sees.
    Record(root, "Root");
    Record(child, "Child");

    Steps(30);

    EXPECT_EQ(sphere.attachedRigidbody(), &body);
    // The sphere is the body's only collider, so the centre of mass sits at the child's offset.
    EXPECT_TRUE(test::Near(body.centerOfMass(), {0.0f, 0.0f, 0.5f}));
    ASSERT_GE(contacts.size(), 3u);
    // The gate is given the object that holds the collider, not the one with the body. On the
    // other side the collider's own object hears first, then the body's.
    EXPECT_EQ(contacts[0], "Gate.TriggerEnter(Ball)");
    EXPECT_EQ(contacts[1], "Child.TriggerEnter(Gate)");
    EXPECT_EQ(contacts[2], "Root.TriggerEnter(Gate)");
    // The child rides with the body: still half a unit in front of it.
    EXPECT_TRUE(
        test::Near(child.transform().position() - root.transform().position(), {0.0f, 0.0f, 0.5f}));
}

// Each object keeps its list of contact listeners as components come and go.
TEST_F(ColliderTest, ListenersAddedOrDestroyedDuringAnOverlapHearFromTheNextStep) {
    Floor();
    GameObject& gate = Gate({0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
    test::ContactRecorder& first = Record(gate, "First");
    // Has no enter or stay hook, so it must stay silent until the overlap ends and still be found
    // then.
    ExitCounter& exitOnly = gate.AddComponent<ExitCounter>();
    GameObject& ball = Ball("Ball", {0.0f, 0.25f, 0.0f}, 0.25f);
    Steps(3);
    ASSERT_EQ(TakeContacts().front(), "First.TriggerEnter(Ball)");

    Record(gate, "Late");
    Steps(1);
    // The late listener gets a stay and no enter: the overlap is older than it is, and enters are
    // not replayed.
    EXPECT_EQ(TakeContacts(),
              (test::ContactTrace{"First.TriggerStay(Ball)", "Late.TriggerStay(Ball)"}));

    // Destroys just the recorder component; the gate and its overlap go on.
    Destroy(&first);
    Steps(1);
    EXPECT_EQ(TakeContacts(), test::ContactTrace{"Late.TriggerStay(Ball)"});
    EXPECT_EQ(exitOnly.exits, 0);

    ball.transform().SetPosition({0.0f, 5.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(TakeContacts(), test::ContactTrace{"Late.TriggerExit(Ball)"});
    EXPECT_EQ(exitOnly.exits, 1);
}

TEST_F(ColliderTest, ThrowingHookIsLoggedAndTheOthersStillHear) {
    GameObject& gate = Gate(Vector3::zero(), {3.0f, 3.0f, 3.0f});
    // Added before the recorder, so it throws first. Neither the gate's recorder nor the ball's
    // may lose its enter to that.
    gate.AddComponent<ThrowingHook>();
    Record(gate, "Gate");
    Record(Ball("Ball", Vector3::zero()), "Ball");
    LogCapture log;
    Steps(1);
    EXPECT_EQ(log.Count(LogLevel::Exception), 1u);
    EXPECT_EQ(TriggerLines(),
              (test::ContactTrace{"Gate.TriggerEnter(Ball)", "Ball.TriggerEnter(Gate)"}));
}

TEST_F(ColliderTest, SideDestroyedByAnEarlierHookHearsNothing) {
    GameObject& gate = Gate(Vector3::zero(), {3.0f, 3.0f, 3.0f});
    // Added before the recorder, so the ball is already destroyed when the gate's recorder runs.
    // That is why it hears an enter with null, and the ball's recorder hears nothing.
    gate.AddComponent<Shredder>();
    Record(gate, "Gate");
    Record(Ball("Ball", Vector3::zero()), "Ball");
    Steps(1);
    EXPECT_EQ(TriggerLines(), (test::ContactTrace{"Gate.TriggerEnter(null)"}));
    Steps(1);
    // The enter was delivered, so its exit follows, with null as well.
    EXPECT_EQ(TriggerLines(), (test::ContactTrace{"Gate.TriggerExit(null)"}));
}

TEST_F(ColliderTest, ShapesScaleWithTheirObjects) {
    struct Case {
        const char* name;
        Vector3 scale;
        float restingHeight;  // of the object's origin on a floor at 0
    };
    // The ball's radius is 0.5 and a sphere stays a sphere, scaled by the largest axis: (1, 0.5,
    // 3) gives 0.5 * 3 = 1.5.
    const Case cases[] = {
        {"uniform 2", {2.0f, 2.0f, 2.0f}, 1.0f},
        {"stretched, largest axis wins", {1.0f, 0.5f, 3.0f}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        Floor();
        GameObject& ball = Ball("Ball", {0.0f, c.restingHeight + 0.5f, 0.0f});
        ball.transform().SetLocalScale(c.scale);
        Steps(80);
        EXPECT_NEAR(ball.transform().position().y, c.restingHeight, 0.02f);
        const std::optional<RaycastHit> hit =
            Physics::Raycast(Ray({0.0f, 10.0f, 0.0f}, Vector3::down()));
        ASSERT_TRUE(hit);
        // The ray meets the top of the ball, one radius above its centre: 1.5 + 1.5 = 3 in the
        // second case.
        EXPECT_NEAR(hit->point.y, 2.0f * c.restingHeight, 0.02f);
    }
}

// Changes made to objects already in the world reach Bullet at the next step, though nothing
// about the components themselves changed. A ball dropped on the box shows where Bullet has it;
// it waits on a ledge aside, as adding it would have Bullet look at everything anyway.
TEST_F(ColliderTest, ShapesFollowHierarchyChangesMadeWhileInTheWorld) {
    struct Case {
        const char* name;
        std::function<void(GameObject& box, GameObject& parent)> change;
        float dropAtX;
        std::optional<float> top;  // none: the ball meets nothing
    };
    // The unit box is centred on y = 0, so its top is at 0.5; a scale of 4 raises it to 2. Other
    // changes move the box or the body it belongs to and leave the height alone.
    const Case cases[] = {
        {"object scaled",
         [](GameObject& box, GameObject&) {
             box.transform().SetLocalScale({1.0f, 4.0f, 1.0f});
         },
         0.0f, 2.0f},
        {"parent scaled",
         [](GameObject&, GameObject& parent) {
             parent.transform().SetLocalScale({1.0f, 4.0f, 1.0f});
         },
         0.0f, 2.0f},
        {"moved inside its body",
         [](GameObject& box, GameObject&) {
             box.transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
         },
         3.0f, 0.5f},
        {"left its body", [](GameObject& box, GameObject&) { box.transform().SetParent(nullptr); },
         0.0f, 0.5f},
        {"moved to a scene of its own physics",
         [](GameObject& box, GameObject&) {
             box.transform().SetParent(nullptr);
             // The ball stays behind in the first scene, whose physics no longer holds the box, so
             // it has nothing to land on.
             Scenes::MoveToScene(box, Scenes::Create("Aside", PhysicsMode::Local3D));
         },
         0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        GameObject& parent = *GameObject::Create("Parent").get();
        // Kinematic, so parent and box hold still while the ball falls.
        parent.AddComponent<Rigidbody>().SetIsKinematic(true);
        GameObject& box = StaticBox("Box", Vector3::zero(), Vector3::one());
        box.transform().SetParent(&parent.transform());
        StaticBox("Ledge", {50.0f, -0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
        GameObject& ball = Ball("Probe", {50.0f, 0.25f, 0.0f}, 0.25f);
        // Brings everything into the world before the change, so the change has to be picked up
        // from objects already there.
        Steps(1);

        c.change(box, parent);
        // The change must arrive in this step, while the ball still waits on the ledge.
        Steps(1);

        ball.transform().SetPosition({c.dropAtX, 4.0f, 0.0f});
        Steps(60);
        if (c.top) {
            // 0.25 is the ball's radius: on a top at 2 its centre rests at 2.25.
            EXPECT_NEAR(ball.transform().position().y, *c.top + 0.25f, 0.02f);
        } else {
            EXPECT_LT(ball.transform().position().y, 0.0f);
        }
    }
}

TEST_F(ColliderTest, LayerChangedWhileInTheWorldStopsTheContacts) {
    // Set before the floor is on layer 5, so it has no effect until SetLayer below; that call
    // alone must break a contact already made.
    Physics::IgnoreLayerCollision(0, 5);
    GameObject& floor = Floor();
    GameObject& ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
    Steps(5);  // resting, not yet asleep
    ASSERT_NEAR(ball.transform().position().y, 0.5f, 0.02f);

    floor.SetLayer(5);
    Steps(20);

    EXPECT_LT(ball.transform().position().y, 0.0f);
}

}  // namespace
}  // namespace engine
