/*
 * Checks when the map screen is due and offered, and how it opens, closes and reacts to its
 * buttons. The first two tests call the static schedule queries and need no screen, only settings
 * passed in through Restart. The others open the screen with the fixture's Show, which counts
 * closings, and look the buttons up by name. Two separate rules are at work: one says on which
 * days the map is due, the other from which day the start screen offers it.
 */
#include "game/metagame/MetaGameScreen2.h"

#include "tests/game/ui/screens2/Screens2Kit.h"

#include "game/flow/GameSaveData.h"

#include "framework/ui/PlexaButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens2_test {
namespace {

using PlexaTools::BackButtonPressedEventResult;
using PlexaTools::UI::PlexaButton;
using Quorvi::MetaGame::V2::MetaGameScreen2;
namespace Names = content::ScreensNames;

// Builds schedule settings and opens the screen for the tests below.
class MetaGameScreen2Test : public Screens2Fixture {
protected:
    // Writes the two settings as a JSON object; 3 and 2 give {"_noMetaGameFor": 3,
    // "_metaGamePeriod": 2}.
    static std::string Schedule(int noMetaGameFor, int period) {
        return R"({"_noMetaGameFor": )" + std::to_string(noMetaGameFor) +
               R"(, "_metaGamePeriod": )" + std::to_string(period) + "}";
    }

    // Steps one frame after the request, then fetches the screen now current. The callback counts
    // closings, so a double close would show as 2.
    MetaGameScreen2& Show() {
        MetaGameScreen2::Show(PlexaTools::UI::Nothing{},
                              [this](const MetaGameScreen2::Result&) { ++closed; });
        StepFor(Frame);
        MetaGameScreen2* screen = Current<MetaGameScreen2>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    int closed = 0;
};

TEST_F(MetaGameScreen2Test, MapIsDueOnTheScheduledDays) {
    struct Case {
        int noMetaGameFor;
        int period;
        std::vector<bool> dueFromDayZero;
    };
    // The map is first due on the day equal to noMetaGameFor and then once per period. With 3 and
    // 2 that is day 3, 5 and 7; with 2 and 3 it is day 2, 5 and 8.
    const Case cases[] = {
        {0, 1, {true, true, true, true, true, true}},
        {0, 2, {true, false, true, false, true, false}},
        {3, 2, {false, false, false, true, false, true, false, true}},
        {2, 3, {false, false, true, false, false, true, false, false, true}},
        // A period below 1 is read as 1.
        {1, 0, {false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n=" + std::to_string(c.noMetaGameFor) + " p=" + std::to_string(c.period));
        Restart(Schedule(c.noMetaGameFor, c.period));
        // The index in the row is the day itself, and rows differ in length so that each covers a
        // few repeats.
        for (std::size_t day = 0; day < c.dueFromDayZero.size(); ++day) {
            SCOPED_TRACE("day " + std::to_string(day));
            EXPECT_EQ(MetaGameScreen2::IsRequiredToShow(static_cast<int>(day)),
                      c.dueFromDayZero[day]);
        }
    }
}

TEST_F(MetaGameScreen2Test, StartScreenOffersTheMapOnceTheQuietDaysArePast) {
    struct Case {
        int noMetaGameFor;
        int currentDay;
        bool available;
    };
    // This rule is stricter than the schedule: the day must be greater than noMetaGameFor. With 3,
    // day 3 is already due by the schedule but not offered yet; day 4 is.
    const Case cases[] = {
        {0, 0, false}, {0, 1, true}, {3, 3, false}, {3, 4, true}, {3, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n=" + std::to_string(c.noMetaGameFor) +
                     " day=" + std::to_string(c.currentDay));
        // A period of 1 makes each day after the quiet ones due, so the period cannot be what
        // hides the map.
        Restart(Schedule(c.noMetaGameFor, 1));
        // The day goes into the save after the restart, as the query takes no argument and reads
        // the current day by itself.
        GameSaveData::Instance().SetCurrentDay(c.currentDay);
        EXPECT_EQ(MetaGameScreen2::IsAvailableToShow(), c.available);
    }
}

TEST_F(MetaGameScreen2Test, DrawsBelowTheHudWhileOpen) {
    MetaGameScreen2& screen = Show();
    ASSERT_NE(screen.Canvas(), nullptr);
    // The order must stay low enough for the HUD to be drawn over the map, so the player keeps
    // seeing it.
    EXPECT_EQ(screen.Canvas()->sortingOrder(), 0);
    EXPECT_FLOAT_EQ(screen.Canvas()->planeDistance(), 0.0f);
}

TEST_F(MetaGameScreen2Test, EditButtonShowsOnceAStageIsBought) {
    struct Case {
        const char* name;
        bool bought;
    };
    const Case cases[] = {{"fresh career", false}, {"one stage bought", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The purchase is recorded before the screen opens, because the button is checked right
        // after opening.
        if (c.bought) {
            GameSaveData::Instance()
                .MetaGameData()
                .GetObjectStageData("fountain_1", true)
                ->SetIsPurchased(true);
        }
        Show();
        EXPECT_EQ(Active(Named<PlexaButton>(Names::EditButton)), c.bought);
    }
}

TEST_F(MetaGameScreen2Test, CloseButtonAndBackKeyCloseItOnce) {
    struct Case {
        const char* name;
        bool backKey;
    };
    const Case cases[] = {{"close button", false}, {"back key", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        closed = 0;
        MetaGameScreen2& screen = Show();
        EXPECT_TRUE(screen.IsInputActive());
        if (c.backKey) {
            EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Hold);
        } else {
            Click(Named<PlexaButton>(Names::CloseButton));
        }
        EXPECT_TRUE(screen.IsClosing());
        // A forced close during the running one must not report a second result, hence exactly one
        // closing below.
        screen.CloseForce();
        StepFor(0.5);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Current<MetaGameScreen2>(), nullptr);
    }
}

TEST_F(MetaGameScreen2Test, StoreButtonWithoutAGameManagerOnlyWarns) {
    Show();
    // Starts capturing after the screen is open, so the single expected line can come only from
    // the click.
    engine::LogCapture log;
    Click(Named<PlexaButton>(Names::StoreButton));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    // Leaves time for a close to finish, had the click started one; the screen must still be
    // there.
    StepFor(0.5);
    EXPECT_NE(Current<MetaGameScreen2>(), nullptr);
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace screens2_test
