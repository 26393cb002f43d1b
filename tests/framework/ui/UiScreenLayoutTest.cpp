/*
 * Checks the stack of open screens: which order and plane distance a new screen is given, which
 * screen hears the back key, and how screens are found by type. The fakes only store what the
 * layout writes into them, so the tests can read the results back without a scene. The layout's
 * stack and settings are static and shared between tests, which is why the fixture takes its
 * screens out again and why most expectations depend on the start values set beforehand.
 */
#include "framework/ui/UiScreenLayout.h"

#include "framework/app/BackButtonController.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PlexaTools::UI::test {
namespace {

/// A screen as the stack sees it, with no scene behind it.
class FakeScreen : public IScreen {
public:
    explicit FakeScreen(std::string name) : name_(std::move(name)) {}

    int Order() const override { return order_; }
    void SetOrder(int value) override { order_ = value; }
    float PlaneDistance() const override { return planeDistance_; }
    void SetPlaneDistance(float value) override { planeDistance_ = value; }
    // Sets no result on the event; the tests only need to know which screen was reached.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& /*args*/) override { ++presses; }

    const std::string& name() const { return name_; }
    int presses = 0;

private:
    std::string name_;
    // No test expects -999, so a screen the layout forgot to place fails its checks.
    int order_ = -999;
    float planeDistance_ = -999.0f;
};

/// Another kind of screen, for lookups by type.
class OtherFakeScreen : public FakeScreen {
public:
    using FakeScreen::FakeScreen;
};

class UiScreenLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Init(); }
    void TearDown() override {
        // The fakes are no engine objects, so they leave the stacks before they go.
        for (FakeScreen* screen : std::vector<FakeScreen*>{&first, &second, &third, &fourth}) {
            UiScreenLayout::RemoveScreen(*screen);
        }
        engine::Engine::Shutdown();
    }

    static void UseGameValues() {
        UiScreenLayout::SetOrderStart(Hud);
        UiScreenLayout::SetUiPlaneStart(-250.0f);
    }

    static constexpr int Hud = 7;
    FakeScreen first{"first"};
    FakeScreen second{"second"};
    OtherFakeScreen third{"third"};
    FakeScreen fourth{"fourth"};
};

TEST_F(UiScreenLayoutTest, ScreensStackByOrderAndPlaneDistance) {
    UseGameValues();
    struct Step {
        FakeScreen* opened;
        FakeScreen* closedBefore;  // or null
        int order;
        float planeDistance;
    };
    // The first screen gets the start order plus one, 8, at the start plane. Each further order
    // moves the plane by -1. After the second has gone, the fourth counts on from the 10 that the
    // third still holds, so it gets 11 and -253 and the freed 9 is not used again.
    const Step steps[] = {
        {&first, nullptr, Hud + 1, -250.0f},
        {&second, nullptr, Hud + 2, -251.0f},
        {&third, nullptr, Hud + 3, -252.0f},
        // The others keep their places when the second goes.
        {&fourth, &second, Hud + 4, -253.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.opened->name());
        if (step.closedBefore != nullptr) {
            UiScreenLayout::RemoveScreen(*step.closedBefore);
        }
        UiScreenLayout::AddScreen(*step.opened);
        EXPECT_EQ(step.opened->Order(), step.order);
        EXPECT_FLOAT_EQ(step.opened->PlaneDistance(), step.planeDistance);
    }
    EXPECT_EQ(first.Order(), Hud + 1);
    EXPECT_EQ(third.Order(), Hud + 3);
    EXPECT_EQ(UiScreenLayout::Screens(), (std::vector<IScreen*>{&first, &third, &fourth}));
}

TEST_F(UiScreenLayoutTest, BuiltInValuesPutTheFirstScreenAtOrderOne) {
    UiScreenLayout::AddScreen(first);
    // The built-in start order is therefore 0, one below the first screen.
    EXPECT_EQ(first.Order(), 1);
    EXPECT_FLOAT_EQ(first.PlaneDistance(), -50.0f);
}

TEST_F(UiScreenLayoutTest, ScreenThatResortsItselfMovesTheBaseForTheNext) {
    UseGameValues();
    UiScreenLayout::AddScreen(first);
    first.SetOrder(Hud + 20);
    UiScreenLayout::AddScreen(second);
    EXPECT_EQ(second.Order(), Hud + 21);
    // The distance follows the order, not the number of open screens: order 28 is 20 above the
    // first place at 8, hence -250 - 20 = -270.
    EXPECT_FLOAT_EQ(second.PlaneDistance(), -250.0f - 20.0f);
}

TEST_F(UiScreenLayoutTest, NewestScreenIsTheTopBackKeyHandler) {
    UiScreenLayout::AddScreen(first);
    UiScreenLayout::AddScreen(second);
    BackButtonController& controller = BackButtonController::Instance();
    controller.PropagateBackButtonPressed();
    EXPECT_EQ(second.presses, 1);
    EXPECT_EQ(first.presses, 0);

    // Gone from the stack, gone from the back key.
    UiScreenLayout::RemoveScreen(second);
    controller.PropagateBackButtonPressed();
    EXPECT_EQ(second.presses, 1);
    EXPECT_EQ(first.presses, 1);
}

TEST_F(UiScreenLayoutTest, FindScreenGivesTheOldestOpenOneOfAType) {
    // The derived type goes in first, so a lookup by the base type has to match it as well and
    // prefer it to the later plain one.
    UiScreenLayout::AddScreen(third);
    UiScreenLayout::AddScreen(first);
    EXPECT_EQ(UiScreenLayout::FindScreen<FakeScreen>(), &third);
    EXPECT_EQ(UiScreenLayout::FindScreen<OtherFakeScreen>(), &third);
    UiScreenLayout::RemoveScreen(third);
    EXPECT_EQ(UiScreenLayout::FindScreen<FakeScreen>(), &first);
    EXPECT_EQ(UiScreenLayout::FindScreen<OtherFakeScreen>(), nullptr);
}

TEST_F(UiScreenLayoutTest, SettingsGoBackToBuiltInValuesOnRestart) {
    UseGameValues();
    UiScreenLayout::SetUiPlaneDistance(-3.0f);
    // A restart in the middle of the test; TearDown later shuts down the second run.
    engine::Engine::Shutdown();
    engine::Engine::Init();
    EXPECT_EQ(UiScreenLayout::OrderStart(), UiScreenLayout::DefaultOrderStart);
    EXPECT_EQ(UiScreenLayout::UiPlaneStart(), UiScreenLayout::DefaultUiPlaneStart);
    EXPECT_EQ(UiScreenLayout::UiPlaneDistance(), UiScreenLayout::DefaultUiPlaneDistance);
}

}  // namespace
}  // namespace PlexaTools::UI::test
