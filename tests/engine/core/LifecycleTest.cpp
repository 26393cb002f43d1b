/*
 * Drives the engine frame by frame and checks when behaviours get their hooks, from Awake at
 * creation to OnDestroy at the end of a frame. Recorders write into one shared trace; a test
 * clears it with TakeTrace, acts, steps the engine and compares the whole order. Within a frame
 * the order is Start, FixedUpdate, Update, LateUpdate, then teardown. Destroy marks an object at
 * once but leaves its hooks to that teardown, so many tests check once before Step and once after.
 * Frame lengths decide whether a FixedUpdate appears in the expected trace.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using test::HookRecorder;
using test::HookTrace;

// With the 0.02 s fixed step, 0.01 s frames run a fixed step every second frame.
constexpr double ShortFrame = 0.01;

/// Notes whether it was given its order before Start ran.
class Box : public Behaviour {
public:
    int order = 0;
    // Stays at -1 if Start does not run, which tells that apart from Start seeing the default
    // order of 0.
    int orderSeenInStart = -1;
    void Start() override { orderSeenInStart = order; }
};

/// Spawns a recorder during its first Update, to see when the new one starts.
class Spawner : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    // Records its own Update before spawning, so the trace shows "spawner.Update" ahead of
    // "spawned.Awake".
    void Update() override {
        HookRecorder::Update();
        if (!spawned_) {
            spawned_ = true;
            // Hands over the same trace, so hooks of both objects interleave in one log.
            GameObject::Create("spawned")->AddComponent<HookRecorder>(trace(), "spawned");
        }
    }

private:
    // Keeps later Updates from spawning again; the second frame's trace would otherwise hold
    // another Awake.
    bool spawned_ = false;
};

/// Destroys another object from its own OnDestroy.
class TakesAlong : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    Ref<GameObject> other;
    // Runs while the teardown is under way, so the other object is marked when this frame's marked
    // objects are already being processed.
    void OnDestroy() override {
        HookRecorder::OnDestroy();
        Destroy(other);
    }
};

/// Runs before everything of the default order.
class Early : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
};

class LifecycleTest : public test::EngineFixture {};

}  // namespace

// An explicit specialization cannot sit in the unnamed namespace, because the primary template
// belongs to engine; hence the namespace is closed above and reopened below. It also has to come
// before Early is first used as a component.
template <>
struct ExecutionOrder<Early> {
    // Lower values run earlier, and this one puts Early ahead of behaviours with the default
    // order.
    static constexpr int value = -100;
};

namespace {

TEST_F(LifecycleTest, FullHookTraceOfOneObject) {
    const Ref<GameObject> go = GameObject::Create("crate");
    go->AddComponent<HookRecorder>(trace, "crate");
    EXPECT_EQ(TakeTrace(), (HookTrace{"crate.Awake", "crate.OnEnable"}));

    // A 0.02 s frame holds exactly one fixed step.
    Engine::RunFrames(3, 0.02);
    const HookTrace frame = {"crate.FixedUpdate", "crate.Update", "crate.LateUpdate"};
    // Start appears once, ahead of the first frame's FixedUpdate. With three frames of three hooks
    // the trace has 1 + 3 * 3 = 10 entries.
    HookTrace expected = {"crate.Start"};
    for (int i = 0; i < 3; ++i) {
        expected.insert(expected.end(), frame.begin(), frame.end());
    }
    EXPECT_EQ(TakeTrace(), expected);

    // The hook arrives inside SetActive itself; the Step after it shows that an inactive object
    // gets no frame hooks.
    go->SetActive(false);
    EXPECT_EQ(TakeTrace(), HookTrace{"crate.OnDisable"});
    Engine::Step(0.02);
    EXPECT_TRUE(TakeTrace().empty());
    go->SetActive(true);
    EXPECT_EQ(TakeTrace(), HookTrace{"crate.OnEnable"});  // no second Awake or Start

    Destroy(go);
    EXPECT_FALSE(go);
    // Marking alone delivers no hook. OnDisable and OnDestroy wait for the next Step, which gives
    // the marked object no updates.
    EXPECT_TRUE(TakeTrace().empty());
    Engine::Step(0.02);
    EXPECT_EQ(TakeTrace(), (HookTrace{"crate.OnDisable", "crate.OnDestroy"}));
    // A further frame shows that teardown hooks are not repeated.
    Engine::Step(0.02);
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(LifecycleTest, StartRunsAfterTheCreatingCodeAndBeforeTheFirstUpdate) {
    // Awake has already run when AddComponent returns, while Start waits for the next Step. That
    // gap lets the creating code set fields.
    Box& box = GameObject::Create("box")->AddComponent<Box>();
    box.order = 7;  // what a spawner does right after creating
    EXPECT_FALSE(box.hasStarted());
    Engine::Step(ShortFrame);
    EXPECT_TRUE(box.hasStarted());
    EXPECT_EQ(box.orderSeenInStart, 7);
}

TEST_F(LifecycleTest, StartComesAfterEveryAwakeOfItsBatch) {
    const Ref<GameObject> a = GameObject::Create("a");
    a->AddComponent<HookRecorder>(trace, "a");
    const Ref<GameObject> b = GameObject::Create("b");
    b->AddComponent<HookRecorder>(trace, "b");
    // The Start pass finishes for both objects before any FixedUpdate, so a Start may rely on the
    // other object being awake.
    Engine::Step(0.02);
    EXPECT_EQ(TakeTrace(), (HookTrace{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                      "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                      "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsAtTheNextStartPass) {
    GameObject::Create("spawner")->AddComponent<Spawner>(trace, "spawner");
    Engine::Step(ShortFrame);
    // The new object wakes in the middle of the frame but gets no LateUpdate in it, because it has
    // not started yet.
    EXPECT_EQ(TakeTrace(),
              (HookTrace{"spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update",
                         "spawned.Awake", "spawned.OnEnable", "spawner.LateUpdate"}));
    // The two short frames add up to 0.01 + 0.01 = 0.02 s, so this one holds a fixed step. The
    // spawned object starts before it and takes part in it.
    Engine::Step(ShortFrame);
    EXPECT_EQ(TakeTrace(), (HookTrace{"spawned.Start", "spawner.FixedUpdate", "spawned.FixedUpdate",
                                      "spawner.Update", "spawned.Update", "spawner.LateUpdate",
                                      "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedObjectReadsNullAtOnceAndTearsDownAtTheEndOfTheFrame) {
    const Ref<GameObject> parent = GameObject::Create("parent");
    parent->AddComponent<HookRecorder>(trace, "parent");
    const Ref<GameObject> child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    child->AddComponent<HookRecorder>(trace, "child");
    Engine::Step(ShortFrame);
    TakeTrace();

    // Marks the whole tree: the child's Ref reads null too, though nobody destroyed the child
    // directly.
    Destroy(parent);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    // Searches leave out marked objects as well, even before teardown.
    EXPECT_TRUE(FindAll<HookRecorder>(true).empty());
    EXPECT_TRUE(TakeTrace().empty());
    Engine::Step(ShortFrame);
    // No updates for the marked objects, then disables and destroys, each top-down.
    EXPECT_EQ(TakeTrace(), (HookTrace{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                                      "child.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyDuringAFrameSkipsTheRestOfThatFrame) {
    /// Destroys its victim in Update.
    class Killer : public Behaviour {
    public:
        Ref<GameObject> victim;
        // Starts true so that the final check fails if Update did not run.
        bool victimFound = true;
        // Searches right after the Destroy in the same call, which shows that the victim is hidden
        // at once and not at the end of the frame.
        void Update() override {
            Destroy(victim);
            victimFound = FindFirst<HookRecorder>() != nullptr;
        }
    };
    // Has to be created before the victim. Updates run in creation order, so the other way round
    // the victim would get its Update first.
    Killer& killer = GameObject::Create("killer")->AddComponent<Killer>();
    AddRecorded("victim");
    // The search has a single recorder to find, as Killer is not one.
    killer.victim = Ref<GameObject>(&FindFirst<HookRecorder>()->gameObject());
    TakeTrace();
    Engine::Step(ShortFrame);
    EXPECT_FALSE(killer.victimFound);
    // The victim started, then missed its Update and LateUpdate.
    EXPECT_EQ(TakeTrace(), (HookTrace{"victim.Start", "victim.OnDisable", "victim.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    const Ref<GameObject> go = GameObject::Create("host");
    HookRecorder& recorder = go->AddComponent<HookRecorder>(trace, "host");
    const Ref<HookRecorder> ref(recorder);
    TakeTrace();
    Destroy(ref);
    EXPECT_FALSE(ref);
    // The plain reference may still be used here because the component exists until the end of the
    // next frame.
    EXPECT_FALSE(recorder.isActiveAndEnabled());
    Engine::Step(ShortFrame);
    EXPECT_EQ(TakeTrace(), (HookTrace{"host.OnDisable", "host.OnDestroy"}));
    EXPECT_TRUE(go);
    EXPECT_EQ(go->GetComponent<HookRecorder>(), nullptr);
}

TEST_F(LifecycleTest, DestroyingTwiceDoesNothing) {
    const Ref<GameObject> go = GameObject::Create("host");
    // Keeps access to the object after its Ref starts to read null, so the repeated calls below
    // reach the marked object itself.
    GameObject& raw = *go;
    raw.AddComponent<HookRecorder>(trace, "host");
    TakeTrace();
    Destroy(&raw);
    Destroy(&raw);
    // By now this Ref reads null, so it covers the null case as well as the repeat.
    Destroy(go);
    Engine::Step(ShortFrame);
    EXPECT_EQ(TakeTrace(), (HookTrace{"host.OnDisable", "host.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyActsAtTheFirstEndOfFrameAfterTheDelay) {
    // Delays count scaled time, so half speed doubles the real time needed.
    Time::SetTimeScale(0.5f);
    const Ref<GameObject> go = GameObject::Create("timed");
    go->AddComponent<HookRecorder>(trace, "timed");
    Destroy(go, 0.25f);
    // 0.2 s frames at half speed: 0.1 s of scaled time each, so the delay ends in the third.
    Engine::RunFrames(2, 0.2);
    // Two frames make 0.2 s of scaled time, short of 0.25; the third reaches 0.3.
    EXPECT_TRUE(go);
    TakeTrace();
    Engine::Step(0.2);
    EXPECT_FALSE(go);
    const HookTrace third = TakeTrace();
    // Guards the indexing from the end. Just the last three entries are compared, so the number of
    // fixed steps in this long frame does not matter.
    ASSERT_GE(third.size(), 3u);
    EXPECT_EQ(third[third.size() - 3], "timed.LateUpdate");  // it still ran its last frame
    EXPECT_EQ(third[third.size() - 2], "timed.OnDisable");
    EXPECT_EQ(third.back(), "timed.OnDestroy");
}

TEST_F(LifecycleTest, DelayedDestroyCountsWholeFrames) {
    struct Case {
        const char* name;
        float delay;
        double frame;
        // One less than the frames needed to reach the delay, such as 0.1 / 0.02 = 5 frames with 4
        // survived, or 90 / 0.25 = 360 with 359.
        int framesAlive;  // frames that end with the object still there
    };
    // Values like 0.1 and 0.02 have no exact binary form, so summed frame times can land slightly
    // off the delay. An exact comparison could then be a frame late.
    const Case cases[] = {
        {"five 0.02 s frames make 0.1 s", 0.1f, 0.02, 4},
        {"three 0.1 s frames make 0.3 s", 0.3f, 0.1, 2},
        {"a delay within the first frame", 0.001f, 0.02, 0},
        {"a long delay", 90.0f, 0.25, 359},
    };
    // The clock runs on from case to case, so each delay has to count from its own Destroy call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<GameObject> go = GameObject::Create("timed");
        Destroy(go, c.delay);
        // Runs no frame at all for the 0.001 s delay, which ends within the first one.
        Engine::RunFrames(c.framesAlive, c.frame);
        EXPECT_TRUE(go);
        Engine::Step(c.frame);
        EXPECT_FALSE(go);
    }
}

TEST_F(LifecycleTest, DelayedDestroyOfAComponentAndOfSomethingAlreadyGone) {
    const Ref<GameObject> go = GameObject::Create("host");
    HookRecorder& recorder = go->AddComponent<HookRecorder>(trace, "host");
    const Ref<HookRecorder> ref(recorder);
    Destroy(ref, 0.05f);
    const Ref<GameObject> gone = GameObject::Create("gone");
    Destroy(gone, 0.05f);
    // Destroys at once what already has a delayed entry pending, leaving that entry behind.
    Destroy(gone);
    // One 0.1 s frame passes both 0.05 s delays, so the component goes while its host stays.
    Engine::Step(0.1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(go);
    EXPECT_FALSE(gone);
    Engine::Step(0.1);  // the stale delayed entry is harmless
}

TEST_F(LifecycleTest, TeardownHooksMayDestroyMore) {
    const Ref<GameObject> first = GameObject::Create("first");
    TakesAlong& takes = first->AddComponent<TakesAlong>(trace, "first");
    const Ref<GameObject> second = GameObject::Create("second");
    second->AddComponent<HookRecorder>(trace, "second");
    takes.other = second;
    TakeTrace();
    Destroy(first);
    // A single Step must handle both objects: the second is marked during the teardown of the
    // first and still goes in the same frame.
    Engine::Step(ShortFrame);
    EXPECT_FALSE(second);
    const HookTrace log = TakeTrace();
    ASSERT_GE(log.size(), 2u);
    // The second object's hooks come last, since its teardown is caused by the first one's
    // OnDestroy.
    EXPECT_EQ(log[log.size() - 2], "second.OnDisable");
    EXPECT_EQ(log.back(), "second.OnDestroy");
}

TEST_F(LifecycleTest, TeardownHooksMayChangeTheTreeBeingTornDown) {
    /// On its way out, leaves things behind in its parent, as a box dropping its contents would.
    class Dropper : public HookRecorder {
    public:
        using HookRecorder::HookRecorder;
        // Adds eight children to the parent while the tree holding them is being torn down. A
        // teardown that walks the live child list would have it change underneath.
        void OnDisable() override {
            HookRecorder::OnDisable();
            // The link to the parent still works in OnDisable, although both objects are marked.
            Transform& parent = *transform().parent();
            for (int i = 0; i < 8; ++i) {
                GameObject::Create("dropped")->transform().SetParent(&parent);
            }
        }
    };
    const Ref<GameObject> parent = GameObject::Create("parent");
    parent->AddComponent<HookRecorder>(trace, "parent");
    const Ref<GameObject> child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    child->AddComponent<Dropper>(trace, "child");
    const Ref<GameObject> sibling = GameObject::Create("sibling");
    sibling->transform().SetParent(&parent->transform());
    sibling->AddComponent<HookRecorder>(trace, "sibling");
    Destroy(parent);
    // Clears the creation hooks; taking the trace after Destroy loses nothing, as marking records
    // none.
    TakeTrace();
    Engine::Step(ShortFrame);
    const HookTrace log = TakeTrace();
    // The sibling after the dropper still gets its hooks in order. The dropped objects carry no
    // recorder, so they leave no entries.
    EXPECT_EQ(log, (HookTrace{"parent.OnDisable", "child.OnDisable", "sibling.OnDisable",
                              "parent.OnDestroy", "child.OnDestroy", "sibling.OnDestroy"}));
    EXPECT_FALSE(parent);
    // Objects dropped into the dying parent must go with it, or they would be found here.
    EXPECT_TRUE(FindAll<Transform>(true).empty());
}

TEST_F(LifecycleTest, UnwokenBehaviourGetsNoTeardownHooks) {
    const Ref<GameObject> go = GameObject::Create("sleeper");
    // Has to come before AddComponent, which would otherwise wake the recorder at once.
    go->SetActive(false);
    go->AddComponent<HookRecorder>(trace, "sleeper");
    Destroy(go);
    Engine::Step(ShortFrame);
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(LifecycleTest, BehaviourDisabledBeforeItsStartPassStartsWhenEnabledAgain) {
    HookRecorder& recorder = AddRecorded("late");
    // Disabled after waking but before any Step, so its first Start pass goes by without it.
    recorder.SetEnabled(false);
    TakeTrace();
    Engine::Step(ShortFrame);
    EXPECT_EQ(TakeTrace(), HookTrace{});
    EXPECT_FALSE(recorder.hasStarted());
    recorder.SetEnabled(true);
    Engine::Step(ShortFrame);
    // OnEnable comes from SetEnabled and the rest from the Step. This is the second 0.01 s frame,
    // so a fixed step falls due.
    EXPECT_EQ(TakeTrace(), (HookTrace{"late.OnEnable", "late.Start", "late.FixedUpdate",
                                      "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, EnabledFlagDeliversEnableAndDisableOnlyOnActiveObjects) {
    HookRecorder& recorder = AddRecorded("switch");
    GameObject& go = recorder.gameObject();
    TakeTrace();
    struct Action {
        const char* name;
        bool isEnable;  // else SetActive
        bool value;
        HookTrace expected;
        bool isActiveAndEnabled;
    };
    // Rows build on each other: each begins in the state the last one left, so their order
    // matters. The "activate while disabled" row, for example, delivers nothing because the row
    // before cleared the enabled flag.
    const Action actions[] = {
        {"disable", true, false, {"switch.OnDisable"}, false},
        {"disable again", true, false, {}, false},
        {"enable", true, true, {"switch.OnEnable"}, true},
        {"deactivate object", false, false, {"switch.OnDisable"}, false},
        {"disable while inactive", true, false, {}, false},
        {"activate while disabled", false, true, {}, false},
        {"enable on the active object", true, true, {"switch.OnEnable"}, true},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.name);
        if (a.isEnable) {
            recorder.SetEnabled(a.value);
        } else {
            go.SetActive(a.value);
        }
        EXPECT_EQ(TakeTrace(), a.expected);
        // True just when the object is active and the flag is set; OnEnable and OnDisable mark the
        // changes of this combined state.
        EXPECT_EQ(recorder.isActiveAndEnabled(), a.isActiveAndEnabled);
    }
}

TEST_F(LifecycleTest, HooksRunByExecutionOrderThenCreationOrder) {
    AddRecorded("first");
    // Created second of the three, so creation order alone would place it between the others.
    GameObject::Create("early")->AddComponent<Early>(trace, "early");
    AddRecorded("second");
    TakeTrace();
    Engine::Step(ShortFrame);
    // Execution order applies within each pass: the Starts of all three finish before any Update.
    EXPECT_EQ(TakeTrace(), (HookTrace{"early.Start", "first.Start", "second.Start", "early.Update",
                                      "first.Update", "second.Update", "early.LateUpdate",
                                      "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeThatDeactivatesItsObjectSkipsOnEnable) {
    /// Switches its own object off while waking.
    class Shy : public HookRecorder {
    public:
        using HookRecorder::HookRecorder;
        void Awake() override {
            HookRecorder::Awake();
            // Switches the object off before its OnEnable is due. As it was not enabled, no
            // OnDisable follows either.
            gameObject().SetActive(false);
        }
    };
    GameObject::Create("shy")->AddComponent<Shy>(trace, "shy");
    EXPECT_EQ(TakeTrace(), HookTrace{"shy.Awake"});
    // Being inactive also keeps it out of the Start pass.
    Engine::Step(ShortFrame);
    EXPECT_TRUE(TakeTrace().empty());
}

}  // namespace
}  // namespace engine
