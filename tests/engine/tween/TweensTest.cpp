/*
 * Checks the static tween controls: killing, completing and querying tweens by id or by target,
 * and how tweens end when the object they belong to is destroyed. The tests start tweens, advance
 * time with Frames, then compare returned counts, activity flags and the events recorded through
 * Mark. One frame advances 0.125 seconds, since a linear one-second tween stands at 0.5 after four
 * frames. Two tests restart the engine midway to drop tweens and settings from before.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

class TweensTest : public test::TweenFixture {
protected:
    // Shared by the tweens from Simple, which read and write it, so with several running at once
    // the last write wins.
    float value = 0.0f;

    TweenRef Simple(float duration = 1.0f) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration);
    }
};

// The nested tween carries the same id yet is left out of both the count and the query: the 3
// loose tweens die, while the one inside the sequence lives on with its parent. That is why
// IsTweening turns false although nested is still active.
TEST_F(TweensTest, KillByStringIdCountsTopLevelTweensOnly) {
    for (int i = 0; i < 3; ++i) {
        Simple().SetId("B_BOX");
    }
    const TweenRef other = Simple().SetId("B_SHELF");
    const TweenRef nested = Simple().SetId("B_BOX");
    const Sequence sequence = Sequence::Create().Append(nested);
    EXPECT_TRUE(Tweens::IsTweening("B_BOX"));

    EXPECT_EQ(Tweens::Kill("B_BOX"), 3);
    EXPECT_FALSE(Tweens::IsTweening("B_BOX"));
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_TRUE(nested.IsActive());
    EXPECT_EQ(Tweens::Kill("B_BOX"), 0);
}

TEST_F(TweensTest, KillByObjectIdAndByTarget) {
    const Ref<GameObject> owner = GameObject::Create("owner");
    Transform& box = MakeObject("box");
    Transform& shelf = MakeObject("shelf");
    Simple().SetId(owner);
    // A paused tween still matches its id, which brings the count to 2.
    Simple().SetId(owner).Pause();
    // Move and Scale take the box as their target without a SetTarget call, so together with the
    // explicit one below 3 tweens match.
    Tween::Move(box, {1.0f, 0.0f, 0.0f}, 1.0f);
    Tween::Scale(box, 2.0f, 1.0f);
    Simple().SetTarget(Ref<Transform>(box));
    const TweenRef away = Tween::Move(shelf, {1.0f, 0.0f, 0.0f}, 1.0f);

    EXPECT_TRUE(Tweens::IsTweening(owner));
    EXPECT_EQ(Tweens::Kill(owner), 2);
    EXPECT_EQ(Tweens::KillTarget(Ref<Transform>(box)), 3);
    EXPECT_EQ(Tweens::KillTarget(Ref<Transform>(box)), 0);
    EXPECT_EQ(Tweens::KillTarget(Ref<Object>()), 0);
    EXPECT_TRUE(away.IsActive());
}

TEST_F(TweensTest, CompleteByIdRunsCallbacksAndCounts) {
    Simple().SetId(7).OnComplete(Mark("a"));
    Simple(2.0f).SetId(7).OnComplete(Mark("b"));
    Simple().SetId(8).OnComplete(Mark("c"));
    Frames(1);
    // Completing jumps to the end value at once, so the two-second tween also finishes after a
    // single frame.
    EXPECT_EQ(Tweens::Complete(7), 2);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a@1", "b@1"}));
    EXPECT_EQ(value, 1.0f);
    // The true flag completes the tween before killing it, which is why its callback still runs.
    EXPECT_EQ(Tweens::Kill(8, true), 1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"c@1"}));
    EXPECT_FALSE(Tweens::IsTweening(8));
}

TEST_F(TweensTest, CallbackKillingALaterMatchIsNotCountedTwice) {
    TweenRef second;
    // Captured by reference because second is assigned after this tween exists. Completing the
    // first match runs this callback, which kills the second, so the total is 1 and the second
    // callback stays silent.
    Simple().SetId("x").OnComplete([&] { second.Kill(); });
    second = Simple().SetId("x").OnComplete(Mark("second"));
    EXPECT_EQ(Tweens::Complete("x"), 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweensTest, TweenIdsCompareByValue) {
    const Ref<GameObject> a = GameObject::Create("a");
    const Ref<GameObject> b = GameObject::Create("b");
    struct Case {
        const char* name;
        TweenId left;
        TweenId right;
        bool matches;
    };
    const Case cases[] = {
        {"same text", "B_BOX", std::string("B_BOX"), true},
        {"text is case-sensitive", "B_BOX", "b_box", false},
        {"same number", 3, 3, true},
        {"number is not its text", 3, "3", false},
        {"same object", a, Ref<Object>(a.get()), true},
        {"other object", a, b, false},
        {"empty never matches", TweenId(), TweenId(), false},
        {"null object is empty", Ref<GameObject>(), TweenId(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left.Matches(c.right), c.matches);
    }
    // This tween stays live with an empty id. If empty matched empty, Kill with a default TweenId
    // would sweep up tweens that were given no id.
    Simple();  // no id
    EXPECT_EQ(Tweens::Kill(TweenId()), 0);
}

/// Holds a value that a tween writes through a raw pointer, so a write after the free would be
/// a use-after-free for the sanitizer to catch.
class Gauge : public Component {
public:
    float level = 0.0f;
};

/// Destroys an object from its Update, before the tween phase of the same frame.
class Destroyer : public Behaviour {
public:
    std::function<void()> action;
    void Update() override {
        if (action) {
            // The action is moved out before it runs, so it fires in one Update and not again in
            // later frames.
            std::exchange(action, {})();
        }
    }
};

TEST_F(TweensTest, DestroyedTargetIsKilledSilentlyBeforeItsNextUpdate) {
    struct Case {
        const char* name;
        bool useId;     // the object as the id instead of the target
        bool inUpdate;  // destroyed in Update, just before the tween phase
    };
    const Case cases[] = {
        {"target destroyed between frames", false, false},
        {"target destroyed in Update", false, true},
        {"id object destroyed", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Shutdown();
        Engine::Init(Seed);
        const Ref<GameObject> meter = GameObject::Create("meter");
        Gauge* gauge = &meter->AddComponent<Gauge>();
        auto& destroyer = GameObject::Create("destroyer")->AddComponent<Destroyer>();
        int calls = 0;
        const TweenRef tween = Tween::To([gauge] { return gauge->level; },
                                         [gauge, &calls](float v) {
                                             gauge->level = v;
                                             ++calls;
                                         },
                                         1.0f, 1.0f);
        if (c.useId) {
            tween.SetId(meter);
        } else {
            tween.SetTarget(Ref<Gauge>(gauge));
        }
        tween.OnUpdate(Mark("update")).OnComplete(Mark("complete")).OnStepComplete(Mark("step"));
        Frames(2);
        ASSERT_EQ(calls, 2);
        if (c.inUpdate) {
            destroyer.action = [meter] { Destroy(meter); };
        } else {
            Destroy(meter);
            EXPECT_FALSE(tween.IsActive());
        }
        // Drops the update marks of the first two frames, so the empty check below covers just the
        // time after the destroy.
        TakeEvents();
        // Twelve frames are 1.5 seconds, longer than the 0.75 left, so a surviving tween would
        // write and complete within them.
        Frames(12);  // the object is freed at the end of the first of these
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(Tweens::Kill(meter), 0);
    }
}

TEST_F(TweensTest, DestroyedShortcutTargetStopsItsTweens) {
    const Ref<GameObject> crate = GameObject::Create("crate");
    Transform& transform = crate->transform();
    const TweenRef move = Tween::Move(transform, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete(Mark("c"));
    const TweenRef path = Tween::Path(transform, {{0.0f, 5.0f, 0.0f}}, 1.0f);
    Frames(1);
    Destroy(crate);
    Frames(10);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(path.IsActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(TweensTest, DefaultEaseAppliesToNewTweensUntilTheEngineRestarts) {
    EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
    Tweens::Init(true);
    Tweens::SetDefaultEase(Ease::Linear);
    Simple();
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Engine::Shutdown();
    Engine::Init(Seed);
    EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
    // The field outlives the restart and still holds 0.5. Starting from there, the tween would
    // reach 0.875 instead of 0.75.
    value = 0.0f;
    Simple();
    Frames(4);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, which tells it apart from the linear 0.5
    // above.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

}  // namespace
}  // namespace engine
