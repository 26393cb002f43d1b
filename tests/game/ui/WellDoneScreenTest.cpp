/*
 * Opens the well-done screen in a scene built in code and checks what it does with the order box,
 * the reward panel and the liquids. The fixture registers a builder under the screen's name; the
 * builder wires up the widgets and leaves pointers to them in one shared record. Open shows the
 * screen, steps a frame and finds it, after which a test reads that record, the close counter and
 * the log of liquids calls. The builder refills the record on each build, so its pointers are to
 * be read after Open.
 */
#include "game/ui/WellDoneScreen.h"

#include "tests/game/ui/ScreenHudKit.h"
#include "tests/game/ui/RewardPanelKit.h"

#include "game/flow/GameSaveData.h"
#include "game/items/TargetBox.h"
#include "game/shared/Layers.h"
#include "game/ui/Confetti.h"

#include "framework/app/IBackButtonPressedEventArgs.h"
#include "framework/ui/UiScreenLayout.h"

#include "engine/core/Log.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/fluid/FluidRendererSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace screens_test {
namespace {

using PlexaTools::UI::PlexaButton;
using PlexaTools::UI::UiScreenLayout;

/// The parts of the last well-done screen built.
struct WellDoneScene {
    PlexaButton* next = nullptr;
    RewardPanel panel;
    engine::Text* title = nullptr;
    engine::Transform* placement = nullptr;
    engine::Camera* camera = nullptr;
    engine::RawImage* render = nullptr;
};

// The builder is a free function with no fixture at hand, so it passes its widgets to the tests
// through this global. The pointers own nothing.
WellDoneScene g_built;

void BuildWellDoneScreen(engine::Scene& /*scene*/) {
    WellDoneScreen& screen = MakeScreenRoot<WellDoneScreen>("WellDoneScreen");
    engine::Transform& root = screen.transform();
    g_built = WellDoneScene{};
    screen.SetBack(&MakeChild("Back", root).AddComponent<engine::CanvasGroup>());
    g_built.title = &MakeText("Title", root);
    screen.SetItemTitle(g_built.title);
    g_built.next = &MakeButton("Next", root);
    screen.SetNextButton(g_built.next);
    g_built.panel = MakeRewardPanel(root);
    screen.SetRewardControl(g_built.panel.control);
    engine::GameObject& confetti = MakeChild("Confetti", root);
    // Keeps the particles from starting as soon as the object wakes, so that they run only when
    // something plays them.
    confetti.AddComponent<engine::ParticleSystem>().main().playOnAwake = false;
    screen.SetConfetti(&confetti.AddComponent<Confetti>());
    g_built.placement = &engine::GameObject::Create("Placement")->transform();
    g_built.placement->SetParent(&root, false);
    screen.SetOrderPlacement(g_built.placement);
    screen.SetAngularSpeed(40.0f);
    g_built.camera = &MakeChild("OrderCamera", root).AddComponent<engine::Camera>();
    screen.SetOrderCamera(g_built.camera);
    g_built.render = &MakeChild("Render", root).AddComponent<engine::RawImage>();
    // The half unit of width tells cutting off from rounding up: the first test expects a texture
    // 300 wide, and 301 would fail it.
    g_built.render->rectTransform()->SetSizeDelta(engine::Vector2{300.5f, 200.0f});
    screen.SetOrderRender(g_built.render);
}

/// Notes what the screen asks of the liquids module.
class RecordingFluids : public IScreenFluidsModule {
public:
    explicit RecordingFluids(std::vector<std::string>& calls) : calls_(calls) {}
    void AppendRenderer(engine::FluidParticleRenderer&, engine::FluidRendererSettings&) override {
        calls_.push_back("append");
    }
    void AddNewRenderer(engine::FluidParticleRenderer&, engine::FluidRendererSettings&) override {
        calls_.push_back("new");
    }

private:
    // Refers to the fixture's list, so the log can still be read after the screen has dropped its
    // module.
    std::vector<std::string>& calls_;
};

class WellDoneScreenTest : public ScreenFixture {
protected:
    void RegisterScenes() override {
        g_built = WellDoneScene{};
        engine::SceneRegistry::Register("WellDoneScreen", &BuildWellDoneScreen);
        // Each module made here writes to the same list, so a test that opens several screens has
        // to empty it in between.
        WellDoneScreen::SetFluidsModuleMaker(
            [this](engine::Camera&) { return std::make_unique<RecordingFluids>(fluidCalls); });
    }

    void TearDown() override {
        // The maker is held by the screen class and captures this fixture, so it has to go before
        // the fixture does.
        WellDoneScreen::ClearFluidsModuleMaker();
        ScreenFixture::TearDown();
    }

    // A finished part's box under a table, on the default layer, with a lid child.
    TargetBox& MakeBox() {
        engine::GameObject& table = *engine::GameObject::Create("Table");
        engine::GameObject& go = *engine::GameObject::Create("Box");
        go.transform().SetParent(&table.transform(), false);
        // Away from the origin, so that a test can see the screen move the box: (2, 1, -4) must
        // become (0, 0, 0) under the placement.
        go.transform().SetLocalPosition(engine::Vector3{2.0f, 1.0f, -4.0f});
        // The child shows whether a layer change reaches down the hierarchy or stops at the box
        // itself.
        engine::GameObject& lid = *engine::GameObject::Create("Lid");
        lid.transform().SetParent(&go.transform(), false);
        // Overwritten by each call, so it names the table of the last box made.
        boxParent = &table.transform();
        return go.AddComponent<TargetBox>();
    }

    // Returns null when the screen is not found after one frame, so callers assert on the result
    // before using it.
    WellDoneScreen* Open(WellDoneScreen::Input input) {
        WellDoneScreen::Show(std::move(input),
                             [this](const std::optional<PlexaTools::UI::Nothing>&) { ++closed; });
        StepFor(Frame);
        return UiScreenLayout::FindScreen<WellDoneScreen>();
    }

    engine::Transform* boxParent = nullptr;
    std::vector<std::string> fluidCalls;
    Payments payments;
    // A count rather than a flag, so that a close reported twice shows up as 2.
    int closed = 0;
};

TEST_F(WellDoneScreenTest, BoxIsFilmedOnTheUiLayerAndGoesBackAfterTheClose) {
    TargetBox& box = MakeBox();
    WellDoneScreen::Input input;
    input.OrderForCustomer = &box;
    input.Caption = "BURGER";
    input.OrderOffsetY = 0.75f;
    WellDoneScreen* screen = Open(input);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(box.transform().parent(), g_built.placement);
    EXPECT_EQ(box.transform().localPosition(), (engine::Vector3{}));
    EXPECT_EQ(box.gameObject().layer(), Layers::Ui3Dto2D);
    EXPECT_EQ(box.transform().GetChild(0)->gameObject().layer(), Layers::Ui3Dto2D);
    EXPECT_EQ(g_built.title->text(), "BURGER");
    // OrderOffsetY arrives as the camera's local height, with the other two axes left at zero.
    EXPECT_EQ(g_built.camera->transform().localPosition(), (engine::Vector3{0.0f, 0.75f, 0.0f}));
    engine::RenderTexture* texture = screen->RenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->descriptor().width, 300);
    EXPECT_EQ(texture->descriptor().height, 200);
    EXPECT_EQ(texture->format(), engine::RenderTextureFormat::RGBA8_UNorm);
    EXPECT_EQ(g_built.camera->targetTexture(), texture);
    EXPECT_EQ(g_built.render->texture(), texture);
    EXPECT_TRUE(Active(g_built.next));
    // The input carries no Reward, which leaves the next button as the way out and the panel
    // hidden.
    EXPECT_FALSE(Active(g_built.panel.control));
    EXPECT_TRUE(screen->IsSpinning());

    // Input opens once the box has grown in: 0.1 s wait plus 0.4 s.
    EXPECT_FALSE(screen->IsInputActive());
    BackPress early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.result, PlexaTools::BackButtonPressedEventResult::Suppress);
    StepFor(0.5);
    EXPECT_TRUE(screen->IsInputActive());

    Click(g_built.next);
    EXPECT_TRUE(screen->IsClosingInvoked());
    // The close is checked in two steps: the spin has ended 0.5 s after the click, and the
    // callback has run by 0.75 s.
    StepFor(0.5);
    EXPECT_FALSE(screen->IsSpinning());
    StepFor(0.25);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(box.transform().parent(), boxParent);
    EXPECT_EQ(box.gameObject().layer(), 0);
    EXPECT_EQ(box.transform().GetChild(0)->gameObject().layer(), 0);
    EXPECT_EQ(UiScreenLayout::FindScreen<WellDoneScreen>(), nullptr);
}

TEST_F(WellDoneScreenTest, RewardPanelReplacesTheNextButtonAndClosesTheScreen) {
    // `settings` is the JSON handed to Restart, and `lift` is the height the reward panel must
    // then be anchored at: 150 with the banner on, 0 without.
    struct Case {
        const char* name;
        const char* settings;
        float lift;
    };
    const Case cases[] = {{"banner", R"({"_bannerEnabled":true})", 150.0f},
                          {"no banner", "{}", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(c.settings);
        engine::LogCapture capture;  // the counter has no icon
        engine::Canvas& money = MakeHudMoneyCounter();
        // Both are fixture members that the case before has already added to; without the reset,
        // the second case would see `closed` reach 2.
        payments = Payments{};
        closed = 0;
        WellDoneScreen::Input input;
        input.OrderForCustomer = &MakeBox();
        input.Reward = MakeReward(payments, false);
        WellDoneScreen* screen = Open(input);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(Active(g_built.next));
        EXPECT_TRUE(Active(g_built.panel.control));
        // The money counter is lifted above the screen while the reward shows; the last check of
        // the loop wants it back at its default order.
        EXPECT_EQ(money.sortingOrder(), PlexaTools::UI::CurrencyControl::InitialOnTopSorting);
        const auto* rect =
            g_built.panel.control->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.lift);
        EXPECT_EQ(payments.baseDelays.size(), 1u);
        StepFor(1.0);
        Click(g_built.panel.next);
        StepFor(1.5);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(money.sortingOrder(), PlexaTools::UI::CurrencyControl::InitialDefaultSorting);
    }
}

TEST_F(WellDoneScreenTest, LiquidsJoinTheScreenCameraOnlyWhenRealisticAndPaired) {
    struct Case {
        const char* name;
        bool realistic;
        bool append;
        int particles;
        int settings;
        std::vector<std::string> expected;
    };
    // Two pairs give two calls, named after the `append` flag. Two particles against one setting
    // give no call at all, not one call for the pair that would match.
    const Case cases[] = {
        {"append", true, true, 2, 2, {"append", "append"}},
        {"new renderers", true, false, 1, 1, {"new"}},
        {"lengths differ", true, true, 2, 1, {}},
        {"plain liquids", false, true, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        fluidCalls.clear();
        // Set before Open, so that the choice is in place when the screen decides about its
        // liquids.
        GameSaveData::Instance().SetIsRealisticLiquids(c.realistic);
        WellDoneScreen::Input input;
        input.OrderForCustomer = &MakeBox();
        input.AppendRenderers = c.append;
        for (int i = 0; i < c.particles; ++i) {
            input.FluidParticles.push_back(&engine::GameObject::Create("Bottle")
                                                ->AddComponent<engine::FluidParticleRenderer>());
        }
        for (int i = 0; i < c.settings; ++i) {
            input.FluidRendererData.push_back(
                &engine::Assets::Create<engine::FluidRendererSettings>());
        }
        WellDoneScreen* screen = Open(input);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(fluidCalls, c.expected);
        // The module must exist exactly in the cases that expect calls, so a screen with nothing
        // to pair has none.
        EXPECT_EQ(screen->FluidsModule() != nullptr, !c.expected.empty());
    }
}

}  // namespace
}  // namespace screens_test
