/*
 * Shows the autoplayer small prompt screens and checks what it taps, when it falls back on the
 * back key and when it gives up. A test writes button names into the shared record, and showing
 * PromptScreen leads to BuildPrompt, which turns those names into buttons; clicks and back presses
 * are then written to the same record through g_heard. The names must therefore be set before the
 * screen is shown, and g_heard must point at the fixture's record for as long as a screen can be
 * built or clicked. Time moves only through RunFor, so every wait is counted in frames of fixed
 * length.
 */
#include "app/Autoplayer.h"

#include "framework/app/BackButtonInputHandler.h"
#include "framework/app/IBackButtonPressedEventArgs.h"
#include "framework/ui/UiCamera.h"
#include "framework/ui/UiScreen.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace autoplayer_test {

/// What the prompt screens of one test hear: clicked button names and back-key presses.
struct Heard {
    // Clicks and back presses share one list, so comparing it with the expected names checks
    // order, number and the absence of anything else at once.
    std::vector<std::string> lines;
    std::vector<std::string> buttons;  // the buttons the next prompt carries, top to bottom
};

// The builder is a plain function; each test points this at its own record.
Heard* g_heard = nullptr;

/// A screen that shows whatever buttons the test asks for and closes on a click, except on a
/// purchase, after which a shop stays open.
class PromptScreen : public PlexaTools::UI::UiScreen<PromptScreen, PlexaTools::UI::Nothing,
                                                     PlexaTools::UI::Nothing> {
public:
    // Only records the press and answers that it was suppressed. The handler does not close the
    // screen, so a back press can be told from a click on a closing button, which leaves the
    // button's name instead.
    void OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) override {
        g_heard->lines.push_back("back");
        args.SetResult(PlexaTools::BackButtonPressedEventResult::Suppress);
    }
    void CloseNow() { Close(PlexaTools::UI::Nothing{}); }
};

}  // namespace autoplayer_test

// The specialization stands outside autoplayer_test because it has to be declared in a namespace
// that encloses engine. It also has to come before the first use of the type's name, which is why
// it precedes the builder that adds the component.
template <>
struct engine::TypeName<autoplayer_test::PromptScreen> {
    static constexpr std::string_view Short = "PromptScreen";
    static constexpr std::string_view Full = "Vendel.Test.PromptScreen";
};

namespace autoplayer_test {
namespace {

constexpr double Frame = 0.125;

// Builds the screen from the names in g_heard at the moment it runs; later changes to that list do
// not reach a screen already built.
void BuildPrompt(engine::Scene& /*scene*/) {
    engine::GameObject& root = *engine::GameObject::Create("PromptScreen");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::GraphicRaycaster>();
    engine::CanvasGroup& group = root.AddComponent<engine::CanvasGroup>();
    PromptScreen& screen = root.AddComponent<PromptScreen>();
    screen.SetRootGroup(&group);
    // Buttons are 120 high and 200 apart, leaving 80 between neighbours: three of them sit at 400,
    // 200 and 0. The first name in the list is thus the topmost button.
    float y = 400.0f;
    for (const std::string& name : g_heard->buttons) {
        engine::GameObject& go = *engine::GameObject::Create(name);
        go.transform().SetParent(&root.transform(), false);
        go.AddComponent<engine::RectTransform>().SetSizeDelta({300.0f, 120.0f});
        go.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, y});
        go.AddComponent<engine::Image>();
        engine::Button& button = go.AddComponent<engine::Button>();
        const engine::Ref<PromptScreen> owner(&screen);
        // The name is captured by value because the loop's reference points into a list that the
        // next ShowPrompt replaces. The owner is a Ref tested before use, so a click with no
        // screen left behind it is recorded and closes nothing.
        button.onClick.Subscribe([name, owner] {
            g_heard->lines.push_back(name);
            // rfind with position 0 can match only at the start, so this asks whether the name
            // begins with "Buy". BuyButton1 gives 0 and leaves the screen open; NextButton gives
            // npos and closes it.
            if (owner && name.rfind("Buy", 0) != 0) {
                owner->CloseNow();
            }
        });
        y -= 200.0f;
    }
}

/// The back key reaches the screens whenever it is pressed.
class AlwaysOnBackKey : public PlexaTools::BackButtonInputHandler {
public:
    bool IsTouchEnabled() const override { return true; }
};

class AutoplayerTest : public PlexaTools::test::FrameworkFixture {
protected:
    // g_heard is set before the builder is registered, since the builder and the click handlers
    // use it without a null check.
    void SetUp() override {
        FrameworkFixture::SetUp();
        g_heard = &heard;
        engine::SceneRegistry::Register("PromptScreen", &BuildPrompt);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject& cameraObject = *engine::GameObject::Create("UiCamera");
        // As the game's UI camera: orthographic, seeing the screens' planes behind it too.
        engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetNearClipPlane(-1000.0f);
        cameraObject.AddComponent<PlexaTools::UiCamera>();
        engine::GameObject::Create("BackKey")->AddComponent<AlwaysOnBackKey>();
    }

    // The framework is taken down while g_heard still points at the record, so a screen or button
    // called on the way out does not meet a null pointer.
    void TearDown() override {
        FrameworkFixture::TearDown();
        g_heard = nullptr;
    }

    // Stores the names first, as the builder reads them, then runs four frames without a player.
    // The screen is up and settled by the time a test starts its player, so those frames do not
    // count toward the player's waiting times.
    void ShowPrompt(std::vector<std::string> buttons) {
        heard.buttons = std::move(buttons);
        PromptScreen::Show(PlexaTools::UI::Nothing{});
        RunFor(nullptr, 0.5);
    }

    // The program's loop: the autoplayer looks before each frame.
    static void RunFor(app::Autoplayer* player, double seconds) {
        // A null player is allowed and only lets the engine run. Frame is a power of two, so 2.0
        // seconds are exactly 16 steps.
        for (double t = 0.0; t < seconds; t += Frame) {
            if (player != nullptr) {
                player->Update();
            }
            engine::Engine::Step(Frame);
        }
    }

    // One chance serves all three offers. The tests pass only 0 or 1, so the expected taps follow
    // from the case and not from a lucky roll; the fixed seed keeps everything else that is drawn
    // the same from run to run.
    static app::Autoplayer::Settings Quiet(float offerChance = 0.0f) {
        app::Autoplayer::Settings settings;
        settings.orders = 1;
        settings.seed = 7;
        settings.vipChance = offerChance;
        settings.multiplyChance = offerChance;
        settings.shopChance = offerChance;
        return settings;
    }

    Heard heard;
    std::ostringstream out;
};

// Each case gets a new player, so what one has bought or rolled does not carry over. In the
// purchase case BuyButton1 is recorded and leaves the screen open, BuyButton2 must be passed over,
// and NextButton closes it, which gives exactly two lines.
TEST_F(AutoplayerTest, TapsTheButtonThatMovesTheGameOnAndLeavesTheOthers) {
    struct Case {
        const char* name;
        std::vector<std::string> buttons;
        float offerChance;
        std::vector<std::string> tapped;
    };
    const Case cases[] = {
        {"start before the store",
         {"StoreButton", "MapButton", "StartButton"},
         0.0f,
         {"StartButton"}},
        {"the advert offer when rolled", {"VipAdButton", "DeclineButton"}, 1.0f, {"VipAdButton"}},
        {"the decline when not", {"VipAdButton", "DeclineButton"}, 0.0f, {"DeclineButton"}},
        {"a reward multiplied when rolled",
         {"MultiplyButton", "NoThanksButton"},
         1.0f,
         {"MultiplyButton"}},
        {"well done goes on", {"ContinueButton"}, 0.0f, {"ContinueButton"}},
        {"one purchase, then on",
         {"BuyButton1", "BuyButton2", "NextButton"},
         1.0f,
         {"BuyButton1", "NextButton"}},
        {"the shop left alone when not",
         {"BuyButton1", "BuyButton2", "NextButton"},
         0.0f,
         {"NextButton"}},
        {"rate-us closed", {"RateButton", "CloseButton"}, 1.0f, {"CloseButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.lines.clear();
        ShowPrompt(c.buttons);
        app::Autoplayer player(Quiet(c.offerChance), out);
        RunFor(&player, 2.0);
        EXPECT_EQ(heard.lines, c.tapped);
        // Every case has to end with its screen closed. Besides proving that the last tap worked,
        // this keeps an old prompt from standing in the way of the next one.
        EXPECT_EQ(PlexaTools::UI::UiScreenLayout::FindScreen<PromptScreen>(), nullptr);
    }
}

// The shade is put up after the prompt and sorted above it, with an image far larger than the 300
// by 120 button. For 24 frames the player must neither tap the cover nor press back, as either way
// of reaching the prompt would leave a line. Once the shade is inactive, one second is enough for
// the tap.
TEST_F(AutoplayerTest, WaitsForAButtonUnderAShadeAndTapsItOnceUncovered) {
    ShowPrompt({"ContinueButton"});
    engine::GameObject& shade = *engine::GameObject::Create("Shade");
    engine::Canvas& canvas = shade.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(1000);
    shade.AddComponent<engine::GraphicRaycaster>();
    engine::GameObject& cover = *engine::GameObject::Create("Cover");
    cover.transform().SetParent(&shade.transform(), false);
    cover.AddComponent<engine::RectTransform>().SetSizeDelta({1080.0f, 1920.0f});
    cover.AddComponent<engine::Image>();

    app::Autoplayer player(Quiet(), out);
    RunFor(&player, 3.0);
    EXPECT_TRUE(heard.lines.empty());
    shade.SetActive(false);
    RunFor(&player, 1.0);
    EXPECT_EQ(heard.lines, std::vector<std::string>{"ContinueButton"});
}

// The name begins with "Buy" but is not one the player knows, and a tap on it would be recorded
// without closing the screen. Nothing may happen in the first 7 seconds; by 9 seconds there must
// be exactly one back press, so the key comes between the two and is not repeated at once.
TEST_F(AutoplayerTest, ScreenWithoutAKnownButtonGetsTheBackKey) {
    ShowPrompt({"BuyEverythingButton"});
    app::Autoplayer player(Quiet(), out);
    RunFor(&player, 7.0);
    EXPECT_TRUE(heard.lines.empty()) << "an unknown button is never tapped";
    RunFor(&player, 2.0);
    EXPECT_EQ(heard.lines, std::vector<std::string>{"back"});
}

// No screen is shown, so nothing can count as progress. The two runs end at 119 and 121 seconds,
// one on each side of the 120 second limit, which pins the moment to within a second either way.
TEST_F(AutoplayerTest, GivesUpWithOneErrorWhenNothingProgressesForTheStallTime) {
    const engine::LogCapture capture;
    app::Autoplayer::Settings settings = Quiet();
    settings.stallSeconds = 120.0;
    app::Autoplayer player(settings, out);
    RunFor(&player, 119.0);
    EXPECT_FALSE(player.hasGivenUp());
    RunFor(&player, 2.0);
    ASSERT_TRUE(player.hasGivenUp());
    EXPECT_NE(player.giveUpReason().find("nothing progressed for 120 s"), std::string::npos)
        << player.giveUpReason();
    // The player is still updated for several frames after the limit has passed, so a count of one
    // also shows that giving up is not reported again on each update.
    EXPECT_EQ(capture.CountContaining(engine::LogLevel::Error, "nothing progressed"), 1u);
    EXPECT_FALSE(player.isDone());
    EXPECT_TRUE(out.str().empty()) << "no order line without an order";
}

// The two runs add up to 16 seconds, more than the limit of 10, while neither reaches it alone.
// The player can only last if the screen's arrival after 8 seconds starts the count afresh. Show
// is called directly because ShowPrompt would run frames without the player.
TEST_F(AutoplayerTest, AScreenComingUpCountsAsProgress) {
    app::Autoplayer::Settings settings = Quiet();
    settings.stallSeconds = 10.0;
    app::Autoplayer player(settings, out);
    RunFor(&player, 8.0);
    heard.buttons = {"UnknownButton"};
    PromptScreen::Show(PlexaTools::UI::Nothing{});
    RunFor(&player, 8.0);
    EXPECT_FALSE(player.hasGivenUp());
}

}  // namespace
}  // namespace autoplayer_test
