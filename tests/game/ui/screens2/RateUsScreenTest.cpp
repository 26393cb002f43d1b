/*
 * Checks when the rate-us screen lets itself be closed and what each way of closing it does. A
 * lambda that records ids stands in as the store opener, and the answer callback records the
 * screen's output. The opener is set through a static call and captures the fixture, so tear-down
 * has to clear it before the fixture goes away. The closing test reads both records only after the
 * fade, since neither may change earlier.
 */
#include "game/ui/RateUsScreen.h"

#include "tests/game/ui/screens2/Screens2Kit.h"

#include "framework/ui/PlexaButton.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens2_test {
namespace {

using PlexaTools::BackButtonPressedEventResult;
using PlexaTools::UI::PlexaButton;
namespace Names = content::ScreensNames;

class RateUsScreenTest : public Screens2Fixture {
protected:
    void SetUp() override {
        Screens2Fixture::SetUp();
        RateUsScreen::SetStoreOpener([this](const std::string& id) { opened.push_back(id); });
    }

    void TearDown() override {
        RateUsScreen::SetStoreOpener({});
        Screens2Fixture::TearDown();
    }

    RateUsScreen& Show() {
        RateUsScreen::ShowIfRequired(
            [this](const RateUsScreen::Output& output) {
                // The store page opens before the caller hears of the answer.
                openedBeforeAnswer = opened.size();
                outputs.push_back(output);
            },
            [this](RateUsScreen&) { ++shown; });
        StepFor(Frame);
        RateUsScreen* screen = Current<RateUsScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    std::vector<std::string> opened;
    // Number of store openings at the moment of the answer: 1 after a rating, but 0 if the caller
    // were told first.
    std::size_t openedBeforeAnswer = 0;
    std::vector<RateUsScreen::Output> outputs;
    int shown = 0;
};

TEST_F(RateUsScreenTest, TheCloseButtonWakesOnlyAfterThreeSeconds) {
    RateUsScreen& screen = Show();
    EXPECT_EQ(shown, 1);
    PlexaButton* close = Named<PlexaButton>(Names::CloseButton);
    PlexaButton* rate = Named<PlexaButton>(Names::RateButton);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(rate->interactable());
    // This ends shortly after 2.75 s, inside the three seconds; the 0.5 s stepped below passes
    // them.
    StepFor(2.75);
    EXPECT_FALSE(close->interactable());
    EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Suppress);
    // A click on the sleeping button must leave no trace, which the empty outputs confirm once the
    // button has woken.
    Click(close);
    StepFor(0.5);
    EXPECT_TRUE(close->interactable());
    EXPECT_TRUE(outputs.empty());
    EXPECT_NE(Current<RateUsScreen>(), nullptr);
}

TEST_F(RateUsScreenTest, OnlyTheRateButtonOpensTheStorePage) {
    struct Case {
        const char* name;
        const char* button;  // null: the back key
        bool rate;
    };
    const Case cases[] = {
        {"rate", Names::RateButton, true},
        {"close", Names::CloseButton, false},
        {"back key", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        opened.clear();
        outputs.clear();
        RateUsScreen& screen = Show();
        // Passes the three-second wait, during which the close button and the back key would be
        // refused.
        StepFor(4.0);
        if (c.button != nullptr) {
            Click(Named<PlexaButton>(c.button));
        } else {
            EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Hold);
        }
        // Nothing happens until the screen has faded out and unloaded.
        StepFor(0.5);
        EXPECT_TRUE(outputs.empty());
        EXPECT_TRUE(opened.empty());
        StepFor(0.75);
        ASSERT_EQ(outputs.size(), 1u);
        EXPECT_EQ(outputs[0].IsCallRate, c.rate);
        EXPECT_EQ(opened.size(), c.rate ? 1u : 0u);
        // Equal counts mean that nothing was opened after the answer: 1 and 1 for the rate button,
        // 0 and 0 for the others.
        EXPECT_EQ(openedBeforeAnswer, opened.size());
        EXPECT_EQ(Current<RateUsScreen>(), nullptr);
    }
}

TEST_F(RateUsScreenTest, WithoutAStoreApplicationTheRequestIsOnlyLogged) {
    // Takes out the recorder installed by SetUp, leaving no opener for the request.
    RateUsScreen::SetStoreOpener({});
    // Capture starts only now, so the single line expected below comes from the request itself.
    engine::LogCapture log;
    RateUsScreen::OpenGooglePlay();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("store page"), std::string::npos);
}

}  // namespace
}  // namespace screens2_test
