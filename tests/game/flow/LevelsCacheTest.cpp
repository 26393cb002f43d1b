/*
 * Pins down a small cache of level and item pairs that keeps the newest ones up to a capacity. The
 * tests fill it through Add and compare Items(), which shows both content and order, oldest first.
 * They also cover what reads give for absent levels, removal by level or by item, and capacities
 * changed later or below one.
 */
#include "game/flow/LevelsCache.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cache = LevelsCache<std::string>;
using Pairs = std::vector<std::pair<int, std::string>>;

// Each value is derived from its level, so level 4 holds "v4" and a mixed-up pair would show.
// Levels are added in the order given.
Cache Filled(int capacity, const std::vector<int>& levels) {
    Cache cache(capacity);
    for (const int level : levels) {
        cache.Add(level, "v" + std::to_string(level));
    }
    return cache;
}

TEST(LevelsCacheTest, NewCacheHoldsThreeAndNothing) {
    const Cache cache;
    EXPECT_EQ(cache.Capacity(), 3);
    EXPECT_TRUE(cache.Items().empty());
    EXPECT_FALSE(cache.Contains(0));
    // An absent level reads as a default-built item, so only Contains can tell it from a stored
    // empty string.
    EXPECT_EQ(cache.Get(0), "");
}

TEST(LevelsCacheTest, AddKeepsTheNewestPairsInInsertionOrder) {
    struct Case {
        const char* name;
        int capacity;
        std::vector<int> levels;
        Pairs expected;
    };
    // In the second case the old pair of level 1 goes and a new one is appended, which turns 1, 2,
    // 3 into 2, 3, 1.
    const Case cases[] = {
        {"overflow evicts the oldest", 3, {1, 2, 3, 4}, {{2, "v2"}, {3, "v3"}, {4, "v4"}}},
        {"re-added level moves to the end", 3, {1, 2, 3, 1}, {{2, "v2"}, {3, "v3"}, {1, "v1"}}},
        {"capacity one keeps the last", 1, {5, 6, 7}, {{7, "v7"}}},
        {"below capacity keeps all", 4, {9, 8}, {{9, "v9"}, {8, "v8"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Filled(c.capacity, c.levels).Items(), c.expected);
    }
}

TEST(LevelsCacheTest, ReAddedLevelTakesTheNewItemAndEvictsNothing) {
    Cache cache = Filled(3, {1, 2, 3});
    // The cache is full here, but the old pair for level 1 makes room for the new one, so level 2
    // is not pushed out.
    cache.Add(1, "again");
    EXPECT_EQ(cache.Get(1), "again");
    EXPECT_TRUE(cache.Contains(2));
    EXPECT_TRUE(cache.Contains(3));
}

TEST(LevelsCacheTest, EvictedLevelReadsAsDefault) {
    const Cache cache = Filled(3, {1, 2, 3, 4});
    EXPECT_FALSE(cache.Contains(1));
    EXPECT_EQ(cache.Get(1), "");
    EXPECT_EQ(cache.Get(4), "v4");
}

TEST(LevelsCacheTest, SharedItemsReadAsNullWhenAbsent) {
    LevelsCache<std::shared_ptr<int>> cache;
    const auto order = std::make_shared<int>(7);
    cache.Add(0, order);
    EXPECT_EQ(cache.Get(0), order);
    EXPECT_EQ(cache.Get(1), nullptr);
}

TEST(LevelsCacheTest, LoweringCapacityKeepsOnlyTheNewest) {
    Cache cache = Filled(3, {1, 2, 3});
    cache.SetCapacity(1);
    EXPECT_EQ(cache.Capacity(), 1);
    EXPECT_EQ(cache.Items(), (Pairs{{3, "v3"}}));

    // Raising it again brings nothing back but makes room.
    cache.SetCapacity(3);
    cache.Add(4, "v4");
    cache.Add(5, "v5");
    EXPECT_EQ(cache.Items(), (Pairs{{3, "v3"}, {4, "v4"}, {5, "v5"}}));
}

TEST(LevelsCacheTest, RemoveTakesOutOnlyTheMatchingPair) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since lambdas without captures convert to it.
        void (*remove)(Cache&);
        Pairs expected;
    };
    const Case cases[] = {
        {"absent level", [](Cache& c) { c.Remove(9); }, {{1, "v1"}, {2, "v2"}, {3, "same"}}},
        {"present level", [](Cache& c) { c.Remove(2); }, {{1, "v1"}, {3, "same"}}},
        {"first equal item only",
         [](Cache& c) { c.Remove(std::string("same")); },
         {{1, "v1"}, {2, "v2"}}},
        {"absent item",
         [](Cache& c) { c.Remove(std::string("none")); },
         {{1, "v1"}, {2, "v2"}, {3, "same"}}},
        {"clear", [](Cache& c) { c.Clear(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cache cache(4);
        cache.Add(1, "v1");
        cache.Add(2, "v2");
        cache.Add(3, "same");
        c.remove(cache);
        EXPECT_EQ(cache.Items(), c.expected);
    }

    // With two equal items only the older pair, level 1, is removed.
    Cache twice(4);
    twice.Add(1, "same");
    twice.Add(2, "same");
    twice.Remove(std::string("same"));
    EXPECT_EQ(twice.Items(), (Pairs{{2, "same"}}));
}

TEST(LevelsCacheTest, CapacityBelowOneStoresNothingAndSaysSo) {
    for (const int capacity : {0, -2}) {
        SCOPED_TRACE(capacity);
        // A fresh capture for each capacity. The count spans the constructor and the Add, which
        // together must warn exactly once.
        engine::LogCapture log;
        Cache cache(capacity);
        cache.Add(1, "v1");
        EXPECT_TRUE(cache.Items().empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    }

    Cache shrunk = Filled(3, {1, 2});
    shrunk.SetCapacity(0);
    EXPECT_TRUE(shrunk.Items().empty());
}

// Here level and item have the same type, so Remove(1) could mean either. Level 1 goes; as a
// removal by item it would match neither 10 nor 20 and leave both pairs.
TEST(LevelsCacheTest, IntItemsStillRemoveByLevel) {
    LevelsCache<int> cache;
    cache.Add(1, 10);
    cache.Add(2, 20);
    cache.Remove(1);
    EXPECT_EQ(cache.Items(), (std::vector<std::pair<int, int>>{{2, 20}}));
}

}  // namespace
