/*
 * Checks the three clock texts made from a time span, running every span through all three
 * formats.
 */
#include "libs/extensions/TimeSpanExtensions.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Tovik::Extensions {
namespace {

using namespace std::chrono_literals;
using TimeSpan = TimeSpanExtensions::TimeSpan;

TEST(TimeSpanExtensionsTest, ClockTextsTable) {
    struct Case {
        const char* name;
        TimeSpan span;
        const char* hhmmss;
        const char* hhmm;
        const char* mmss;
    };
    // Hours do not wrap at 24, and the minutes form folds them in: 26 * 60 + 5 = 1565. Units too
    // small for a format are dropped, not rounded, so 999 ms shows as zero. A negative span also
    // shows as zero, without a sign.
    const Case cases[] = {
        {"26 h 5 min 9 s", 26h + 5min + 9s, "26:05:09", "26:05", "1565:09"},
        {"59 s", 59s, "00:00:59", "00:00", "00:59"},
        {"just under a second", 999ms, "00:00:00", "00:00", "00:00"},
        {"one hour", 1h, "01:00:00", "01:00", "60:00"},
        {"over a hundred hours", 123h + 45min + 6s, "123:45:06", "123:45", "7425:06"},
        {"zero", TimeSpan::zero(), "00:00:00", "00:00", "00:00"},
        {"negative", -5min, "00:00:00", "00:00", "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeSpanExtensions::ToHHMMSS(c.span), c.hhmmss);
        EXPECT_EQ(TimeSpanExtensions::ToHHMM(c.span), c.hhmm);
        EXPECT_EQ(TimeSpanExtensions::ToMMSS(c.span), c.mmss);
    }
}

}  // namespace
}  // namespace Tovik::Extensions
