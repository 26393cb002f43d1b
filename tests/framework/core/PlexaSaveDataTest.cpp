/*
 * Checks the saved currency record from stored text to memory and back. Each test writes a text to
 * the preferences, relaunches so that the record is read from it, then changes amounts and
 * compares return values, raised events, log lines and the text stored by an explicit save. The
 * limits get the most attention: amounts beyond 32 and 64 bits, indexes outside the list, and
 * saved texts that are wrong in part or unreadable as a whole.
 */
#include "framework/core/PlexaSaveData.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace PlexaTools::test {
namespace {

/// One raise of `CurrencyChanged`.
struct Change {
    int index = 0;
    std::int64_t value = 0;
    // New amount minus the old one, held at the 64-bit limit where the true difference does not
    // fit.
    std::int64_t diff = 0;
    std::string placement;

    friend bool operator==(const Change&, const Change&) = default;
};

class PlexaSaveDataTest : public FrameworkFixture {
protected:
    // The record as stored from `text`, with its changes recorded.
    PlexaSaveData& LoadFrom(const std::string& text) {
        // The text must be stored before the relaunch, because the record takes its amounts from
        // the preferences when it is next loaded.
        EXPECT_TRUE(engine::Prefs::SetString("PlexaSaveData", text));
        Relaunch();
        // The table tests load once per case, so entries of the case before have to go.
        changes.clear();
        PlexaSaveData& record = PlexaSaveData::Instance();
        // Subscribed again after every relaunch. The cases expect one entry per raise, so a
        // subscription from before the relaunch must not still be delivering.
        record.CurrencyChanged.Subscribe(
            [this](int index, std::int64_t value, std::int64_t diff, const std::string& placement) {
                changes.push_back({index, value, diff, placement});
            });
        return record;
    }

    static std::string StoredAfterSave(PlexaSaveData& record) {
        // Saving is a separate step here because setting a currency leaves the stored text as it
        // was.
        record.Save();
        return engine::Prefs::GetString("PlexaSaveData");
    }

    std::vector<Change> changes;
};

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

TEST_F(PlexaSaveDataTest, SetCurrencyStoresRaisesAndReportsTheDifference) {
    struct Case {
        const char* name;
        const char* stored;
        int index;
        std::int64_t value;
        const char* placement;
        std::vector<Change> expectedChanges;
        const char* expectedStored;
    };
    // In "gap filled with zeros", setting index 2 of an empty list to 5 gives [0,0,5] but raises
    // one change, for index 2 only. In "difference saturates", the largest amount minus the
    // smallest would be 2^64 - 1, so the reported difference stops at Int64Max while the amount
    // itself is stored exactly.
    const Case cases[] = {
        {"first amount",
         R"({"_currencies":[]})",
         0,
         100,
         "result",
         {{0, 100, 100, "result"}},
         R"({"_currencies":[100]})"},
        {"gap filled with zeros",
         R"({"_currencies":[]})",
         2,
         5,
         "p",
         {{2, 5, 5, "p"}},
         R"({"_currencies":[0,0,5]})"},
        {"decrease",
         R"({"_currencies":[100]})",
         0,
         80,
         "items",
         {{0, 80, -20, "items"}},
         R"({"_currencies":[80]})"},
        {"same again",
         R"({"_currencies":[100]})",
         0,
         100,
         "",
         {{0, 100, 0, ""}},
         R"({"_currencies":[100]})"},
        {"negative amount stored as given",
         R"({"_currencies":[10]})",
         0,
         -30,
         "cheat_menu",
         {{0, -30, -40, "cheat_menu"}},
         R"({"_currencies":[-30]})"},
        {"negative index refused",
         R"({"_currencies":[100]})",
         -1,
         5,
         "p",
         {},
         R"({"_currencies":[100]})"},
        {"beyond 32 bits",
         R"({"_currencies":[3000000000]})",
         0,
         8000000000,
         "result",
         {{0, 8000000000, 5000000000, "result"}},
         R"({"_currencies":[8000000000]})"},
        {"difference saturates",
         R"({"_currencies":[-9223372036854775808]})",
         0,
         Int64Max,
         "p",
         {{0, Int64Max, Int64Max, "p"}},
         R"({"_currencies":[9223372036854775807]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlexaSaveData& record = LoadFrom(c.stored);
        // The return value must agree with the event: true goes with exactly one change, even when
        // the amount stays the same, and false with none.
        EXPECT_EQ(record.SetCurrency(c.index, c.value, c.placement), c.expectedChanges.size() == 1);
        EXPECT_EQ(changes, c.expectedChanges);
        // A refused index cannot be read back as the value given; -1 reads as 0, not 5.
        if (!c.expectedChanges.empty()) {
            EXPECT_EQ(record.GetCurrency(c.index), c.value);
        }
        EXPECT_EQ(StoredAfterSave(record), c.expectedStored);
    }
}

TEST_F(PlexaSaveDataTest, GetCurrencyOutsideTheListIsZero) {
    const PlexaSaveData& record = LoadFrom(R"({"_currencies":[250,4]})");
    EXPECT_EQ(record.GetCurrency(0), 250);
    EXPECT_EQ(record.GetCurrency(1), 4);
    EXPECT_EQ(record.GetCurrency(2), 0);
    EXPECT_EQ(record.GetCurrency(-1), 0);
}

TEST_F(PlexaSaveDataTest, SetCurrencyNeverSavesByItself) {
    PlexaSaveData& record = LoadFrom(R"({"_currencies":[250]})");
    record.SetCurrency(0, 900, "result");
    // Memory now holds 900, while the stored text keeps 250 until someone calls Save.
    EXPECT_EQ(engine::Prefs::GetString("PlexaSaveData"), R"({"_currencies":[250]})");
}

TEST_F(PlexaSaveDataTest, SumsBeyond32BitsSurviveARelaunch) {
    PlexaSaveData& record = LoadFrom(R"({"_currencies":[2147483647]})");
    // 2147483647 twice plus 2 is 4294967296, or 2^32, which would wrap to 0 in 32 bits. The
    // difference, 2147483649, does not fit a signed 32-bit number either.
    record.SetCurrency(0, record.GetCurrency(0) + record.GetCurrency(0) + 2, "result");
    EXPECT_EQ(changes, (std::vector<Change>{{0, 4294967296, 2147483649, "result"}}));
    record.Save();
    Relaunch();
    EXPECT_EQ(PlexaSaveData::Instance().GetCurrency(0), 4294967296);
}

TEST_F(PlexaSaveDataTest, HugeIndexIsRefusedWithOneLine) {
    PlexaSaveData& record = LoadFrom(R"({"_currencies":[7]})");
    engine::LogCapture capture;
    // Each refusal logs its own error, so two calls make two lines. The list must not grow on the
    // way to the refusal, as the saved text below shows.
    EXPECT_FALSE(record.SetCurrency(PlexaSaveData::MaxCurrencyIndex + 1, 5, "p"));
    EXPECT_FALSE(record.SetCurrency(std::numeric_limits<int>::max(), 5, "p"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(StoredAfterSave(record), R"({"_currencies":[7]})");

    // The limit itself is still a valid index; only indexes above it are refused.
    EXPECT_TRUE(record.SetCurrency(PlexaSaveData::MaxCurrencyIndex, 5, "p"));
    EXPECT_EQ(record.GetCurrency(PlexaSaveData::MaxCurrencyIndex), 5);
}

TEST_F(PlexaSaveDataTest, BadSavedAmountsReadAsNoMoneyWithOneWarning) {
    struct Case {
        const char* name;
        const char* stored;
        std::vector<std::int64_t> amounts;  // currencies 0, 1 and 2 as read
        const char* warning;                // part of the first warning
        std::size_t warnings;
    };
    // One unreadable element costs the whole list: in [1,"lots"] the good 1 also reads as 0. A
    // negative amount costs only itself: [-5,40,-1] keeps 40 and warns twice, once for each
    // negative entry. 9223372036854775808 is one more than a signed 64-bit number can hold.
    const Case cases[] = {
        {"an amount that is text",
         R"({"_currencies":[1,"lots"]})",
         {0, 0, 0},
         "PlexaSaveData._currencies[1]: expected an integer, got string",
         1},
        {"an amount past 64 bits",
         R"({"_currencies":[9223372036854775808]})",
         {0, 0, 0},
         "PlexaSaveData._currencies[0]: 9223372036854775808 is out of range",
         1},
        {"no list", R"({"_currencies":null})", {0, 0, 0}, "PlexaSaveData._currencies: null", 1},
        {"a negative amount",
         R"({"_currencies":[-5,40,-1]})",
         {0, 40, 0},
         "currency 0 is below 0",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capture has to begin before the load, since the warnings are logged while the text is
        // read.
        engine::LogCapture capture;
        const PlexaSaveData& record = LoadFrom(c.stored);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(record.GetCurrency(i), c.amounts[static_cast<std::size_t>(i)]) << i;
        }
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.warning));
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warnings);
        // With the count of warnings checked above, an equal total means that no line of another
        // level was logged.
        EXPECT_EQ(capture.lines().size(), c.warnings);
        // A readable text is no unreadable one: nothing is kept aside.
        EXPECT_FALSE(engine::Prefs::HasKey("PlexaSaveData.unreadable"));
    }
}

TEST_F(PlexaSaveDataTest, TextThatIsNoRecordReadsAsNoMoneyAndIsKeptAside) {
    engine::LogCapture capture;
    // The text breaks off inside the list, so not even the complete 1 is used. The original text
    // is copied to a second key, where a later save of the record would not overwrite it.
    const PlexaSaveData& record = LoadFrom(R"({"_currencies":[1,)");
    EXPECT_EQ(record.GetCurrency(0), 0);
    EXPECT_EQ(capture.CountContaining(engine::LogLevel::Error, "GameDataManager: "), 1u);
    EXPECT_EQ(engine::Prefs::GetString("PlexaSaveData.unreadable"), R"({"_currencies":[1,)");
}

}  // namespace
}  // namespace PlexaTools::test
