/*
 * Checks the list helpers: random picks and shuffles, filling and clearing, adds that skip
 * duplicates, searching, guarded iteration and lazy views. Random tests queue their draws in a
 * RandomScript first, then compare both the result and the number of draws used, because callers
 * that share the random source depend on that number. The view tests change the source after
 * making the view, to show that it is read only when walked.
 */
#include "libs/extensions/ArrayExtensions.h"

#include "engine/core/UsageError.h"
#include "engine/core/Vector3.h"
#include "tests/libs/RandomScript.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tovik::Extensions {
namespace {

using Ints = std::vector<int>;
using test::RandomScript;

// Walks a range once and copies what it yields, which turns a lazy view into a list that can be
// compared. It takes the range by const reference, so a view must be walkable while const.
template <class Range>
Ints Collect(const Range& range) {
    Ints out;
    for (const int value : range) {
        out.push_back(value);
    }
    return out;
}

TEST(ArrayExtensionsTest, GetRandomReturnsTheElementAtTheDrawnIndex) {
    const Ints list{10, 20, 30, 40};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        RandomScript script;
        // Two draws, because the overload that reports the index and the one that does not take
        // one each.
        script.Index(index, 4).Index(index, 4);
        int selected = -1;
        EXPECT_EQ(ArrayExtensions::GetRandom(list, selected), list[index]);
        EXPECT_EQ(selected, index);
        EXPECT_EQ(ArrayExtensions::GetRandom(list), list[index]);
        EXPECT_EQ(script.drawsTaken(), 2u);
    }
}

TEST(ArrayExtensionsTest, GetRandomOfAnEmptyListIsAUsageError) {
    const Ints empty;
    // Starts at a value no pick could give, so a write made before the throw would show.
    int selected = 7;
    EXPECT_THROW(ArrayExtensions::GetRandom(empty, selected), engine::UsageError);
    EXPECT_THROW(ArrayExtensions::GetRandom(empty), engine::UsageError);
    EXPECT_EQ(selected, 7);
}

TEST(ArrayExtensionsTest, PicksDrawOncePerPickFromTheShrinkingPool) {
    struct Case {
        const char* name;
        Ints source;
        int count;
        bool duplicates;
        std::vector<std::pair<int, int>> draws;  // (index, pool size) per pick
        Ints expected;
    };
    // Whole copies go in while more than the source size is still wanted. From three elements, 7
    // falls to 4 and then to 1, giving two copies and one pick; 6 falls to 3, which is no longer
    // more than the size, so the rest is picked. The draws 2, 0, 0 take 3 from [1, 2, 3], 1 from
    // [1, 2] and then 2. Without duplicates the count is capped at the source size.
    const Case cases[] = {
        {"7 of 3 with duplicates: two copies, then one pick",
         {1, 2, 3},
         7,
         true,
         {{1, 3}},
         {1, 2, 3, 1, 2, 3, 2}},
        {"6 of 3 with duplicates: one copy, then a permutation",
         {1, 2, 3},
         6,
         true,
         {{2, 3}, {0, 2}, {0, 1}},
         {1, 2, 3, 3, 1, 2}},
        {"3 of 3 with duplicates is a permutation",
         {1, 2, 3},
         3,
         true,
         {{2, 3}, {0, 2}, {0, 1}},
         {3, 1, 2}},
        {"7 of 3 without duplicates is a permutation",
         {1, 2, 3},
         7,
         false,
         {{1, 3}, {1, 2}, {0, 1}},
         {2, 3, 1}},
        {"2 of 4 without duplicates", {1, 2, 3, 4}, 2, false, {{3, 4}, {0, 3}}, {4, 1}},
        {"count 0 draws nothing", {1, 2, 3}, 0, true, {}, {}},
        {"empty source with duplicates ends at once", {}, 5, true, {}, {}},
        {"empty source without duplicates", {}, 5, false, {}, {}},
        // The first equal element leaves the pool: [7, 5] remains, so index 0 is 7.
        {"a repeated element leaves the pool by its first copy",
         {5, 7, 5},
         2,
         false,
         {{2, 3}, {0, 2}},
         {5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RandomScript script;
        for (const auto& [index, size] : c.draws) {
            script.Index(index, size);
        }
        const Ints source = c.source;
        EXPECT_EQ(ArrayExtensions::GetRandom(source, c.count, c.duplicates), c.expected);
        // Shows that no draw was saved; one too many would already have thrown in the script.
        EXPECT_EQ(script.drawsLeft(), 0u);
        EXPECT_EQ(source, c.source);
    }
}

// A negative count is refused with or without duplicates, whereas 0 is a valid request for
// nothing.
TEST(ArrayExtensionsTest, PicksOfANegativeCountAreAUsageError) {
    const Ints source{1, 2};
    EXPECT_THROW(ArrayExtensions::GetRandom(source, -1, false), engine::UsageError);
    EXPECT_THROW(ArrayExtensions::GetRandom(source, -1, true), engine::UsageError);
}

TEST(ArrayExtensionsTest, RandomOrDefaultGivesTheDrawnElementOrTheDefault) {
    struct Record {
        int count;
        float weight;
    };
    RandomScript script;
    // One draw for the three strings, then one for each of the four empty lists, whose value does
    // not matter.
    script.Index(2, 3).Raw(0).Raw(0).Raw(0).Raw(0);
    EXPECT_EQ(ArrayExtensions::RandomOrDefault(std::vector<std::string>{"a", "b", "c"}), "c");
    EXPECT_EQ(ArrayExtensions::RandomOrDefault(Ints{}), 0);
    EXPECT_EQ(ArrayExtensions::RandomOrDefault(std::vector<const int*>{}), nullptr);
    EXPECT_EQ(ArrayExtensions::RandomOrDefault(std::vector<engine::Vector3>{}),
              engine::Vector3::zero());
    // A plain struct must come back with its members zeroed, not left indeterminate.
    const Record record = ArrayExtensions::RandomOrDefault(std::vector<Record>{});
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.weight, 0.0f);
    // An empty sequence still takes its draw, so later draws keep their places.
    EXPECT_EQ(script.drawsLeft(), 0u);
}

TEST(ArrayExtensionsTest, ShuffleSwapsFromTheBackWithOneDrawPerStep) {
    struct Case {
        const char* name;
        Ints list;
        std::vector<std::pair<int, int>> draws;  // (k, n) per step
        Ints expected;
    };
    // Each step swaps slot k with slot n - 1. From [1, 2, 3, 4], k = 1 with n = 4 gives [1, 4, 3,
    // 2], then k = 0 with n = 3 gives [3, 4, 1, 2], and k = 1 with n = 2 swaps a slot with itself.
    // A draw is spent even when nothing moves, and n stops at 2, so a single element needs none.
    const Case cases[] = {
        {"four elements", {1, 2, 3, 4}, {{1, 4}, {0, 3}, {1, 2}}, {3, 4, 1, 2}},
        {"two elements swapped", {1, 2}, {{0, 2}}, {2, 1}},
        {"two elements kept", {1, 2}, {{1, 2}}, {1, 2}},
        {"one element draws nothing", {1}, {}, {1}},
        {"no elements", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RandomScript script;
        for (const auto& [k, n] : c.draws) {
            script.Index(k, n);
        }
        Ints list = c.list;
        // The addresses are compared because Shuffle works in place and returns the same list, not
        // a copy.
        EXPECT_EQ(&ArrayExtensions::Shuffle(list), &list);
        EXPECT_EQ(list, c.expected);
        EXPECT_EQ(script.drawsLeft(), 0u);
    }
}

TEST(ArrayExtensionsTest, InitWithClearsThenFills) {
    int calls = 0;
    // Shares calls with the test body, so its results depend on how often it has run since the
    // last reset.
    const std::function<int()> counter = [&calls] { return ++calls; };
    struct Case {
        const char* name;
        std::function<void(Ints&)> fill;
        Ints expected;
    };
    const Case cases[] = {
        {"value and count", [](Ints& l) { ArrayExtensions::InitWith(l, 7, 3); }, {7, 7, 7}},
        {"factory called once per item",
         [&](Ints& l) { ArrayExtensions::InitWith(l, counter, 3); },
         {1, 2, 3}},
        {"indexed factory",
         [](Ints& l) {
             ArrayExtensions::InitWith(
                 l, [](int i) { return i * 10; }, 4);
         },
         {0, 10, 20, 30}},
        {"negative count leaves it empty",
         [](Ints& l) { ArrayExtensions::InitWith(l, 7, -2); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset a row using the counter would continue from an earlier count.
        calls = 0;
        // The old contents must vanish in every row, even for a negative count, where clearing is
        // all that happens.
        Ints list{9, 9};
        c.fill(list);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(ArrayExtensionsTest, InitWithoutCountFillsTheCapacity) {
    Ints reserved;
    reserved.reserve(5);
    EXPECT_EQ(ArrayExtensions::InitWith(reserved, 4), (Ints{4, 4, 4, 4, 4}));

    Ints holding;
    holding.reserve(5);
    // Two elements in room for five: the fill must replace them and reach five, not add five more
    // or stop at two.
    holding = {8, 8};
    // The capacity decides how many items are made, so the expected list holds only if the
    // assignment kept it at 5.
    ASSERT_EQ(holding.capacity(), 5u);
    EXPECT_EQ(ArrayExtensions::InitWith(holding, [](int i) { return i; }), (Ints{0, 1, 2, 3, 4}));

    Ints counted;
    counted.reserve(3);
    int next = 0;
    // A factory without parameters is simply called once per slot, here three times, giving 2, 4
    // and 6.
    EXPECT_EQ(ArrayExtensions::InitWith(counted, [&next] { return next += 2; }), (Ints{2, 4, 6}));
}

TEST(ArrayExtensionsTest, FillWithSetsEverySlotInIndexOrder) {
    // One array serves all three forms, a value, a plain factory and an indexed one, and each fill
    // overwrites the last.
    std::array<int, 4> array{};
    EXPECT_EQ(ArrayExtensions::FillWith(array, 3), (std::array<int, 4>{3, 3, 3, 3}));
    int calls = 0;
    ArrayExtensions::FillWith(array, [&calls] { return ++calls; });
    EXPECT_EQ(array, (std::array<int, 4>{1, 2, 3, 4}));
    ArrayExtensions::FillWith(array, [](int i) { return 5 - i; });
    EXPECT_EQ(array, (std::array<int, 4>{5, 4, 3, 2}));
}

TEST(ArrayExtensionsTest, FillWithVisitsGridCellsSecondIndexOutermost) {
    using Grid = std::vector<Ints>;
    // Two rows of three. With the second index in the outer loop the cells are visited as [0][0],
    // [1][0], [0][1], [1][1], [0][2], [1][2], so the first row collects 0, 2 and 4.
    Grid grid(2, Ints(3, 0));
    int calls = 0;
    ArrayExtensions::FillWith(grid, [&calls] { return calls++; });
    EXPECT_EQ(grid, (Grid{{0, 2, 4}, {1, 3, 5}}));

    // The visiting order does not swap the arguments: cell [1][2] still gets first = 1 and second
    // = 2, hence 12.
    ArrayExtensions::FillWith(grid, [](int first, int second) { return first * 10 + second; });
    EXPECT_EQ(grid, (Grid{{0, 1, 2}, {10, 11, 12}}));

    EXPECT_EQ(ArrayExtensions::FillWith(grid, 6), (Grid{{6, 6, 6}, {6, 6, 6}}));

    // Rows may differ in length. After [0][0] and [1][0] the first row has run out and is skipped,
    // so the second takes 2 and 3 as well.
    Grid ragged{{0}, {0, 0, 0}};
    calls = 0;
    ArrayExtensions::FillWith(ragged, [&calls] { return calls++; });
    EXPECT_EQ(ragged, (Grid{{0}, {1, 2, 3}}));
}

TEST(ArrayExtensionsTest, ClearResetsEverySlotToTheDefault) {
    std::array<int, 3> numbers{1, 2, 3};
    EXPECT_EQ(ArrayExtensions::Clear(numbers), (std::array<int, 3>{0, 0, 0}));
    std::vector<engine::Vector3> points{{1, 2, 3}, {4, 5, 6}};
    // Clearing resets the values but keeps the length, unlike clear() on a vector.
    ArrayExtensions::Clear(points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], engine::Vector3::zero());
    EXPECT_EQ(points[1], engine::Vector3::zero());
    std::vector<std::string> names{"a", "b"};
    EXPECT_EQ(ArrayExtensions::Clear(names), (std::vector<std::string>{"", ""}));
}

TEST(ArrayExtensionsTest, ExclusiveAddsSkipElementsAlreadyPresent) {
    struct Case {
        const char* name;
        std::function<bool(Ints&)> add;
        bool added;
        Ints expected;
    };
    // An insert index is clamped to the list: 9 lands at the end and -3 at the front. An element
    // already present is refused whatever the index, and the list stays as it was.
    const Case cases[] = {
        {"add new", [](Ints& l) { return ArrayExtensions::AddExclusive(l, 5); }, true, {1, 2, 5}},
        {"add present", [](Ints& l) { return ArrayExtensions::AddExclusive(l, 2); }, false, {1, 2}},
        {"insert beyond the end appends",
         [](Ints& l) { return ArrayExtensions::InsertExclusive(l, 9, 5); },
         true,
         {1, 2, 5}},
        {"insert at a negative index goes first",
         [](Ints& l) { return ArrayExtensions::InsertExclusive(l, -3, 5); },
         true,
         {5, 1, 2}},
        {"insert in the middle",
         [](Ints& l) { return ArrayExtensions::InsertExclusive(l, 1, 5); },
         true,
         {1, 5, 2}},
        {"insert present",
         [](Ints& l) { return ArrayExtensions::InsertExclusive(l, 0, 1); },
         false,
         {1, 2}},
        {"insert present beyond the end",
         [](Ints& l) { return ArrayExtensions::InsertExclusive(l, 9, 2); },
         false,
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ints list{1, 2};
        EXPECT_EQ(c.add(list), c.added);
        EXPECT_EQ(list, c.expected);
    }

    Ints list{1, 2};
    // Each incoming element is checked against the list as it grows: 2 is present, 3 goes in, 1 is
    // present, 4 goes in, and the second 3 now counts as a duplicate.
    ArrayExtensions::AddRangeExclusive(list, Ints{2, 3, 1, 4, 3});
    EXPECT_EQ(list, (Ints{1, 2, 3, 4}));
}

TEST(ArrayExtensionsTest, GetIndexOfFindsTheFirstEqualElement) {
    const Ints list{4, 7, 4, 9};
    // 4 stands at 0 and at 2, and the lower index wins. A value not found gives -1, as does an
    // empty list.
    EXPECT_EQ(ArrayExtensions::GetIndexOf(list, 4), 0);
    EXPECT_EQ(ArrayExtensions::GetIndexOf(list, 9), 3);
    EXPECT_EQ(ArrayExtensions::GetIndexOf(list, 5), -1);
    EXPECT_EQ(ArrayExtensions::GetIndexOf(Ints{}, 5), -1);
}

TEST(ArrayExtensionsTest, ForEachRunsInOrderAndCancellableStopsAtTheFirstFalse) {
    const Ints list{1, 2, 3, 4};
    Ints seen;
    ArrayExtensions::ForEach(list, [&seen](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, list);

    seen.clear();
    // The action runs on 2 before its false ends the walk, so 2 is seen while 3 and 4 are not.
    ArrayExtensions::ForEachCancellable(list, [&seen](int v) {
        seen.push_back(v);
        return v != 2;
    });
    EXPECT_EQ(seen, (Ints{1, 2}));

    // Missing sequences and missing actions do nothing.
    seen.clear();
    // Calling an empty std::function would throw, so finishing this line shows that the action is
    // tested before use.
    ArrayExtensions::ForEach(list, std::function<void(const int&)>{});
    ArrayExtensions::ForEachCancellable(list, std::function<bool(const int&)>{});
    // The cast gives the null pointer an element type; a bare nullptr would leave the template
    // nothing to deduce.
    ArrayExtensions::ForEach(static_cast<const Ints*>(nullptr),
                             [&seen](int v) { seen.push_back(v); });
    ArrayExtensions::ForEachCancellable(static_cast<const Ints*>(nullptr), [&seen](int v) {
        seen.push_back(v);
        return true;
    });
    EXPECT_TRUE(seen.empty());
    ArrayExtensions::ForEach(&list, [&seen](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, list);
}

TEST(ArrayExtensionsTest, SelfConcatRepeatsTheSourceLazily) {
    Ints source{1, 2};
    // A count below one gives an empty optional, so callers must test the result before they
    // dereference it.
    EXPECT_FALSE(ArrayExtensions::SelfConcat(source, 0).has_value());
    EXPECT_FALSE(ArrayExtensions::SelfConcat(source, -2).has_value());

    const auto once = ArrayExtensions::SelfConcat(source, 1);
    ASSERT_TRUE(once.has_value());
    // The view refers to the caller's list and holds no copy, so that list must outlive the view.
    EXPECT_EQ(&once->Source(), &source);
    EXPECT_EQ(Collect(*once), source);

    const auto thrice = ArrayExtensions::SelfConcat(source, 3);
    ASSERT_TRUE(thrice.has_value());
    EXPECT_EQ(Collect(*thrice), (Ints{1, 2, 1, 2, 1, 2}));
    // Every walk reads the source as it is then.
    source.push_back(3);
    // The view made from two elements now yields 3 * 3 = 9, since the new element appears in every
    // round.
    EXPECT_EQ(Collect(*thrice), (Ints{1, 2, 3, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(std::ranges::distance(*thrice), 9);

    const Ints empty;
    // Repeating nothing must still come to an end, so an empty source yields no elements.
    EXPECT_TRUE(Collect(*ArrayExtensions::SelfConcat(empty, 3)).empty());
}

TEST(ArrayExtensionsTest, TakeLastKeepsTheTailCountedWhenWalked) {
    struct Case {
        int count;
        Ints expected;
    };
    // A count above the size gives the whole list, and zero or a negative count gives nothing.
    const Case cases[] = {
        {2, {4, 5}}, {5, {1, 2, 3, 4, 5}}, {9, {1, 2, 3, 4, 5}}, {0, {}}, {-1, {}},
    };
    const Ints source{1, 2, 3, 4, 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Collect(ArrayExtensions::TakeLast(source, c.count)), c.expected);
    }

    Ints growing{1, 2, 3};
    // Where the tail begins is worked out at the walk: after the append there are four elements,
    // so the last two are 3 and 4, not the 2 and 3 that were last when the view was made.
    const auto tail = ArrayExtensions::TakeLast(growing, 2);
    growing.push_back(4);
    EXPECT_EQ(Collect(tail), (Ints{3, 4}));
}

}  // namespace
}  // namespace Tovik::Extensions
