/*
 * Checks the fixed-length histories of floats and vectors, which average their last few values.
 * Append writes into a ring of slots, GetAverage divides the sum by the full length, and Clear
 * empties the ring for reuse.
 */
#include "libs/components/FloatHistoryCache.h"
#include "libs/components/Vector2HistoryCache.h"
#include "libs/components/Vector3HistoryCache.h"

#include "engine/core/UsageError.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tovik {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(HistoryCacheTest, UnwrittenSlotsCountAsZero) {
    // One value of 8 in four slots averages 8 / 4 = 2; the divisor is the length, not the number
    // of values appended.
    FloatHistoryCache history(4);
    history.Append(8.0f);
    EXPECT_FLOAT_EQ(history.GetAverage(), 2.0f);
    FloatHistoryCache fresh(3);
    EXPECT_FLOAT_EQ(fresh.GetAverage(), 0.0f);
}

TEST(HistoryCacheTest, AppendOverwritesTheOldestOnceFull) {
    struct Case {
        const char* name;
        std::vector<float> appended;
        float average;
    };
    // With three slots, 1, 2, 3, 9 leaves 2, 3 and 9, a sum of 14. Seven values leave 5, 6 and 7,
    // which average 6.
    const Case cases[] = {
        {"filled exactly", {1, 2, 3}, 2.0f},
        {"one past full drops the first", {1, 2, 3, 9}, 14.0f / 3.0f},
        {"wrapped twice", {1, 2, 3, 4, 5, 6, 7}, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FloatHistoryCache history(3);
        for (const float value : c.appended) {
            history.Append(value);
        }
        EXPECT_FLOAT_EQ(history.GetAverage(), c.average);
    }
}

TEST(HistoryCacheTest, ClearZeroesAndRestartsAtTheFirstSlot) {
    FloatHistoryCache history(2);
    history.Append(4.0f);
    history.Append(6.0f);
    history.Append(10.0f);
    history.Clear();
    EXPECT_FLOAT_EQ(history.GetAverage(), 0.0f);
    history.Append(4.0f);
    history.Append(6.0f);
    EXPECT_FLOAT_EQ(history.GetAverage(), 5.0f);
    // The 2 replaces the 4, leaving 6 and 2.
    history.Append(2.0f);  // wraps onto the first slot again
    EXPECT_FLOAT_EQ(history.GetAverage(), 4.0f);
}

TEST(HistoryCacheTest, VectorHistoriesAverageEverySlot) {
    // Two of the four slots stay zero, so x is (4 + 4) / 4 = 2 and z is -4 / 4 = -1.
    Vector3HistoryCache spatial(4);
    spatial.Append({4.0f, 8.0f, -4.0f});
    spatial.Append({4.0f, 0.0f, 0.0f});
    EXPECT_TRUE(engine::test::Near(spatial.GetAverage(), {2.0f, 2.0f, -1.0f}));
    spatial.Clear();
    EXPECT_TRUE(engine::test::Near(spatial.GetAverage(), Vector3::zero()));

    Vector2HistoryCache flat(2);
    flat.Append({1.0f, 1.0f});
    flat.Append({3.0f, 5.0f});
    flat.Append({5.0f, 9.0f});
    EXPECT_EQ(flat.GetAverage(), (Vector2{4.0f, 7.0f}));
}

// Zero and negative lengths are refused in the constructor, since an average needs at least one
// slot.
TEST(HistoryCacheTest, ALengthBelowOneIsAUsageError) {
    EXPECT_THROW(FloatHistoryCache(0), engine::UsageError);
    EXPECT_THROW(Vector2HistoryCache(-1), engine::UsageError);
    EXPECT_THROW(Vector3HistoryCache(0), engine::UsageError);
}

}  // namespace
}  // namespace Tovik
