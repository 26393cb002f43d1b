/*
 * Checks how a Sequence lays tweens, pauses and callbacks on one timeline and plays them as a
 * unit. Append adds at the end, Join starts together with the last appended item, Insert takes an
 * absolute time and PrependInterval shifts what is already there. Once added, a child is run by
 * its sequence and may no longer be controlled directly. The fixture's Mark notes events as
 * name@frame and TakeEvents returns them in order, so the tests can check both the frame and the
 * order within it. A default frame lasts 0.125 s, so 8 frames make a second.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Children write to numbered slots in place of real objects, so a test can read the progress of
// several tweens side by side.
class SequenceTest : public test::TweenFixture {
protected:
    // A linear 0 -> 1 tween on values[slot] that notes its start and end as "name.start" and
    // "name.end".
    TweenRef Child(int slot, const std::string& name, float duration) {
        // The tween keeps this pointer in both lambdas, so slot must be 0 to 3 and the array must
        // outlive the tween.
        float* value = &values[slot];
        return Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f,
                         duration)
            .SetEase(Ease::Linear)
            .OnStart(Mark(name + ".start"))
            .OnComplete(Mark(name + ".end"));
    }

    // Starts at zero. The start value is read from here, so a test that uses a slot again must set
    // it back first.
    std::array<float, 4> values{};
};

TEST_F(SequenceTest, TimelineWithJoinInsertAndIntervals) {
    // After the half second is prepended, a plays from 0.5 to 1.5, b from 0.5 to 1, c from 0.75 to
    // 1.25 and d from 2.25 to 2.75. The callback at 1.0 is inserted after the shift, so it stays
    // at 1.0, and the tail lands at 2.75.
    const Sequence sequence = Sequence::Create()
                                  .Append(Child(0, "a", 1.0f))  // 0 .. 1
                                  .Join(Child(1, "b", 0.5f))    // 0 .. 0.5
                                  .AppendInterval(0.5f)         // the timeline now ends at 1.5
                                  .Append(Child(3, "d", 0.5f).SetDelay(0.25f))  // 1.5, plays 1.75
                                  .Insert(0.25f, Child(2, "c", 0.5f))           // 0.25 .. 0.75
                                  .PrependInterval(0.5f)  // everything half a second later
                                  .AppendCallback(Mark("tail"))
                                  .InsertCallback(1.0f, Mark("one"));
    sequence.OnComplete(Mark("sequence.end"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.75f);

    Frames(6);  // 0.75 s
    // At 0.75 s, a has played 0.25 of its 1 s and b 0.25 of its 0.5 s. The third is just starting
    // and the fourth is still far off.
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[1], 0.5f);
    EXPECT_FLOAT_EQ(values[2], 0.0f);
    EXPECT_FLOAT_EQ(values[3], 0.0f);
    Frames(16);  // to 2.75 s, frames of 0.125 s
    EXPECT_EQ(values, (std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f}));
    // Frame numbers are times divided by 0.125: the delayed d starts at 2.25 / 0.125 = 18. Events
    // in one frame keep a fixed order too, with the sequence's own completion after the last child
    // and the tail callback.
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"a.start@4", "b.start@4", "c.start@6", "b.end@8", "one@8",
                                        "c.end@10", "a.end@12", "d.start@18", "d.end@22", "tail@22",
                                        "sequence.end@22"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ChildReadsItsStartWhenTheSequenceReachesIt) {
    Transform& box = MakeObject("box");
    Sequence::Create()
        .Append(Tween::Move(box, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
        .Append(Tween::Move(box, {10.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear));
    // 1.5 s is halfway through the second move. Its start must be (10, 0, 0), where the first one
    // ended; a start read at creation would be the box's old place and put x short of 10.
    Frames(12);
    EXPECT_TRUE(test::Near(box.position(), {10.0f, 5.0f, 0.0f}));
}

TEST_F(SequenceTest, SequenceEaseMapsTheWholeTimelineOverTheChildEases) {
    struct Case {
        const char* name;
        std::optional<Ease> sequenceEase;  // none: the sequence default
        Ease childEase;
        float atHalf;
    };
    // The sequence ease bends the time first and the child ease then works on the result. In the
    // last case InQuad(0.5) = 0.25, and OutQuad(0.25) = 1 - 0.75 * 0.75 = 0.4375.
    const Case cases[] = {
        {"both linear", std::nullopt, Ease::Linear, 0.5f},
        {"child eases alone", std::nullopt, Ease::OutQuad, 0.75f},
        {"sequence ease over a linear child", Ease::InQuad, Ease::Linear, 0.25f},
        {"both", Ease::InQuad, Ease::OutQuad, 0.4375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the slot at its halfway value, which the new child would read as
        // its start.
        values[0] = 0.0f;
        const Sequence sequence =
            Sequence::Create().Append(Child(0, "a", 1.0f).SetEase(c.childEase));
        if (c.sequenceEase) {
            sequence.SetEase(*c.sequenceEase);
        }
        Frames(4);
        EXPECT_NEAR(values[0], c.atHalf, 1e-6f);
        // The sequence is only half played and would go on writing to the slot during the next
        // case.
        sequence.Kill();
    }
}

TEST_F(SequenceTest, CallbacksAtOneTimeRunInInsertionOrderAfterEarlierOnes) {
    // The default cap of 1/3 s would cut the single 0.5 s frame short of the callbacks at 0.5.
    Time::SetMaximumDeltaTime(1.0f);
    Sequence::Create()
        .Append(Child(0, "a", 0.25f))
        .InsertCallback(0.5f, Mark("first"))
        .InsertCallback(0.5f, Mark("second"))
        .InsertCallback(0.25f, Mark("quarter"))
        .InsertCallback(0.5f, Mark("third"))
        .InsertCallback(0.0f, Mark("zero"));
    // One frame over the whole timeline still keeps time order.
    Frames(1, 0.5);
    // Time decides first: "quarter" was added after "second" but runs before it. At equal times
    // the order of adding decides, so a.start comes before "zero", and a.end before "quarter".
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.start@1", "zero@1", "a.end@1", "quarter@1",
                                                      "first@1", "second@1", "third@1"}));
}

TEST_F(SequenceTest, CompleteBringsEveryChildToItsEndInOrder) {
    const Sequence sequence = Sequence::Create()
                                  .Append(Child(0, "a", 1.0f))
                                  .Append(Child(1, "b", 1.0f))
                                  .Join(Child(2, "c", 0.5f))
                                  .InsertCallback(0.5f, Mark("half"));
    sequence.OnComplete(Mark("sequence.end"));
    // One normal frame starts a, so that Complete has to take over in the middle of a child.
    Frames(1);
    // Runs the rest of the timeline at once, callbacks included, without a new frame; that is why
    // all the events carry @1. They still come in timeline order: c ends at 1.5, before b at 2.
    sequence.Complete();
    EXPECT_EQ(values, (std::array<float, 4>{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"a.start@1", "half@1", "a.end@1", "b.start@1", "c.start@1",
                                        "c.end@1", "b.end@1", "sequence.end@1"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LoopedSequenceReplaysItsChildren) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> values;  // after each 0.25 s frame: one linear second, twice
    };
    // When a frame lands exactly on the loop's end at 1 s, Restart already shows the start of the
    // next round (0), while Yoyo shows the turning point (1). The last round stops on its own end:
    // 1 for Restart, 0 for Yoyo.
    const Case cases[] = {
        {"restart", LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {"yoyo", LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        values[0] = 0.0f;
        int steps = 0;
        const Sequence sequence = Sequence::Create().Append(Child(0, "a", 1.0f));
        sequence.SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Frames(1, 0.25);
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(values[0], c.values[i], 1e-6f);
        }
        // The final round counts as a step as well, so two loops give two calls.
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, NestedSequencePlaysAtItsPlace) {
    const Sequence inner =
        Sequence::Create().Append(Child(1, "b", 0.5f)).Append(Child(2, "c", 0.5f));
    const Sequence outer = Sequence::Create().Append(Child(0, "a", 0.5f)).Append(inner);
    // The inner sequence counts with its whole length of 1 s, after the 0.5 s of a.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Frames(12);
    // Where one child ends and the next begins at the same time, both happen in that frame, the
    // end first: a.end and b.start in frame 4, and likewise across the inner children in frame 8.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.start@1", "a.end@4", "b.start@4",
                                                      "b.end@8", "c.start@8", "c.end@12"}));
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsChildren) {
    const TweenRef child = Child(0, "a", 1.0f);
    const Sequence sequence = Sequence::Create().Append(child);
    Frames(2);
    // Stops the child where it is, at 2 * 0.125 = 0.25, without running to the end value. The ten
    // frames below would have finished it, so the missing a.end shows that no completion is
    // reported.
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
    Frames(10);
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.start@1"}));
}

TEST_F(SequenceTest, ChildWithADestroyedTargetIsSkippedAndTheRestPlays) {
    const Ref<GameObject> crate = GameObject::Create("crate");
    Transform& box = MakeObject("box");
    const Sequence sequence =
        Sequence::Create()
            .Append(Tween::Move(crate->transform(), {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete(Mark("x")))
            .Join(Tween::Move(box, {2.0f, 0.0f, 0.0f}, 1.0f));
    sequence.OnComplete(Mark("sequence.end"));
    Frames(1);
    // The first frame has both moves running, so the target disappears in the middle of its tween.
    Destroy(crate);
    Frames(8);
    EXPECT_TRUE(test::Near(box.position(), {2.0f, 0.0f, 0.0f}));
    // The lost child reports no completion, hence no "x", and it does not hold up the sequence,
    // which ends at 1 s, in frame 8.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"sequence.end@8"}));
}

TEST_F(SequenceTest, MisuseIsAUsageError) {
    struct Case {
        const char* name;
        std::function<void()> misuse;
    };
    // The first three cases touch a child that its sequence already owns. A child with endless
    // loops has no end to place the next item after. A tween or sequence that has played a frame
    // can no longer be put on a timeline or extended, which is why those two cases run Frames(1)
    // first.
    const Case cases[] = {
        {"pause a child",
         [this] {
             const TweenRef child = Child(0, "a", 1.0f);
             Sequence::Create().Append(child);
             child.Pause();
         }},
        {"kill a child",
         [this] {
             const TweenRef child = Child(0, "a", 1.0f);
             Sequence::Create().Append(child);
             child.Kill();
         }},
        {"delay a child",
         [this] {
             const TweenRef child = Child(0, "a", 1.0f);
             Sequence::Create().Append(child);
             child.SetDelay(1.0f);
         }},
        {"one tween in two sequences",
         [this] {
             const TweenRef child = Child(0, "a", 1.0f);
             Sequence::Create().Append(child);
             Sequence::Create().Append(child);
         }},
        {"a child looping forever",
         [this] { Sequence::Create().Append(Child(0, "a", 1.0f).SetLoops(-1)); }},
        {"a tween that already moved",
         [this] {
             const TweenRef child = Child(0, "a", 1.0f);
             Frames(1);
             Sequence::Create().Append(child);
         }},
        {"add to a playing sequence",
         [this] {
             const Sequence sequence = Sequence::Create().AppendInterval(1.0f);
             Frames(1);
             sequence.Append(Child(0, "a", 1.0f));
         }},
        {"a sequence in itself",
         [] {
             const Sequence sequence = Sequence::Create();
             sequence.Append(sequence);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole lambda is expected to throw, so a throw from its setup lines would satisfy the
        // check as well; keep those lines to valid calls.
        EXPECT_THROW(c.misuse(), UsageError);
    }
}

}  // namespace
}  // namespace engine
