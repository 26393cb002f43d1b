/*
 * Checks the screen shown before an order: its labels, which buttons each view shows, and what
 * each click reports. The screen lives in a scene, so the fixture registers a builder for it, and
 * StartScreen::Show followed by one frame makes the scene appear. The builder leaves pointers to
 * the parts in the global built, and the input's callbacks count into calls. Tests click through
 * built and then compare calls, the screen's state and, after closing, whether the screen can
 * still be found.
 */
#include "game/ui/StartScreen.h"

#include "tests/game/ui/ScreenTestKit.h"

#include "game/flow/GameSaveData.h"
#include "game/ui/VipBackground.h"

#include "framework/ui/RewardedVideoPlexaButtonModule.h"
#include "framework/ui/UiScreenLayout.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/services/SdkRecorder.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens_test {
namespace {

using PlexaTools::UI::PlexaButton;
using PlexaTools::UI::RewardedVideoPlexaButtonModule;
using PlexaTools::UI::UiScreenLayout;

// Only the offer's images are given these two colours, so finding them on the start button proves
// they were copied there.
constexpr engine::Color OfferSide{0.9f, 0.6f, 0.1f, 1.0f};
constexpr engine::Color OfferTop{1.0f, 0.8f, 0.2f, 1.0f};

/// The parts of the last start screen built, for the test to reach.
struct StartScene {
    PlexaButton* start = nullptr;
    engine::Image* startSide = nullptr;
    engine::Image* startTop = nullptr;
    engine::Text* startText = nullptr;
    PlexaButton* offer = nullptr;
    RewardedVideoPlexaButtonModule* module = nullptr;
    engine::Text* offerText = nullptr;
    PlexaButton* no = nullptr;
    PlexaButton* store = nullptr;
    PlexaButton* map = nullptr;
    engine::Text* level = nullptr;
    engine::Transform* buttonsRoot = nullptr;
};

// Filled when the scene loads and cleared on each launch. Between Show and the next frame it does
// not yet describe the new screen.
StartScene built;

// Builds the template from which the screen gets its VIP backdrop. The renderer and the particle
// system must be assigned here, because the screen is handed only the finished component.
VipBackground& BackdropTemplate() {
    const engine::Ref<engine::GameObject> go = engine::GameObject::CreateTemplate("VipBackground");
    engine::MeshRenderer& renderer = go->AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(&engine::Assets::Create<engine::Material>(nullptr));
    engine::ParticleSystem& particles = go->AddComponent<engine::ParticleSystem>();
    VipBackground& backdrop = go->AddComponent<VipBackground>();
    backdrop.SetMeshRenderer(&renderer);
    backdrop.SetParticleSystem(&particles);
    return backdrop;
}

void BuildStartScreen(engine::Scene& /*scene*/) {
    StartScreen& screen = MakeScreenRoot<StartScreen>("StartScreen");
    engine::Transform& root = screen.transform();
    // Clearing first means that no pointer from an earlier screen survives in the record.
    built = StartScene{};
    // Start and offer share this root, which the screen scales for the bounce. The decline, store
    // and map buttons are created under the screen's root instead and do not bounce.
    built.buttonsRoot = &MakeChild("Buttons", root).transform();

    built.start = &MakeButton("Start", *built.buttonsRoot);
    built.startSide = &MakeChild("Side", built.start->transform()).AddComponent<engine::Image>();
    built.startTop = &MakeChild("Top", built.start->transform()).AddComponent<engine::Image>();
    built.startText = &MakeText("Label", built.start->transform());
    screen.SetStartButton(built.start, built.startSide, built.startTop, built.startText);

    built.offer = &MakeButton("Offer", *built.buttonsRoot);
    built.module = &built.offer->gameObject().AddComponent<RewardedVideoPlexaButtonModule>();
    built.module->SetButton(built.offer);
    engine::Image& offerSide =
        MakeChild("Side", built.offer->transform()).AddComponent<engine::Image>();
    offerSide.SetColor(OfferSide);
    engine::Image& offerTop =
        MakeChild("Top", built.offer->transform()).AddComponent<engine::Image>();
    offerTop.SetColor(OfferTop);
    built.offerText = &MakeText("Label", built.offer->transform());
    screen.SetRewardedVideoModule(built.module, &offerSide, &offerTop, built.offerText);

    built.no = &MakeButton("No", root);
    built.store = &MakeButton("Store", root);
    built.map = &MakeButton("Map", root);
    screen.SetNoButton(built.no);
    screen.SetStoreButton(built.store);
    screen.SetMetagameButton(built.map);

    engine::GameObject& level = MakeChild("Level", root);
    screen.SetLevelGroup(&level.AddComponent<engine::CanvasGroup>());
    built.level = &MakeText("Day", level.transform());
    screen.SetLevelText(built.level);
    screen.SetStartButtonsRoot(built.buttonsRoot);
    screen.SetVipBackgroundAsset(&BackdropTemplate());
}

/// What the screen's actions reported.
struct Calls {
    int start = 0;
    int skipped = 0;
    int store = 0;
    int map = 0;
};

class StartScreenTest : public ScreenFixture {
protected:
    // Runs on every launch, the fixture's first one included, so the builder is registered again
    // after each Restart and the old pointers are dropped.
    void RegisterScenes() override {
        built = StartScene{};
        engine::SceneRegistry::Register("StartScreen", &BuildStartScreen);
    }

    // The callbacks count into the fixture's calls, which a restart does not reset. Tables that
    // check counts therefore clear it for each row.
    StartScreen::Input MakeInput(int day = 0) {
        StartScreen::Input input;
        input.Day = day;
        input.StartClicked = [this] { ++calls.start; };
        input.VipSkipped = [this] { ++calls.skipped; };
        input.StoreClicked = [this] { ++calls.store; };
        input.MetagameClicked = [this] { ++calls.map; };
        return input;
    }

    StartScreen::Input VipOffer() {
        StartScreen::Input input = MakeInput();
        input.IsVip = true;
        input.OfferRewardedVideo = true;
        return input;
    }

    // Shows the screen and lets its buttons fade in.
    StartScreen& Open(const StartScreen::Input& input) {
        // One frame loads the scene; the following second is long enough for the start or offer
        // button to fade in. The caller gets the screen 1.125 s after Show, a figure that later
        // waits build on.
        StartScreen::Show(input);
        StepFor(Frame);
        StartScreen* screen = Current();
        // ASSERT macros return without a value, so gtest allows them only in void functions; this
        // one returns a reference.
        EXPECT_NE(screen, nullptr);
        StepFor(1.0);
        return *screen;
    }

    static StartScreen* Current() { return UiScreenLayout::FindScreen<StartScreen>(); }

    Calls calls;
};

TEST_F(StartScreenTest, LabelsShowTheNextDayAndTheButtonText) {
    struct Case {
        const char* name;
        int day;
        bool isVip;
        bool offer;
        std::string buttonText;
        std::string expectedButton;
    };
    // Held as a string of its own, so the expected text outlives the restart in each row.
    const std::string start = engine::Localization::Get(StartScreen::StartKey);
    // Days count from zero but are shown from one, so day 4 reads as 5. A VIP order shows its
    // category name in capitals, or plain VIP when it has none.
    const Case cases[] = {
        {"first day, plain order", 0, false, false, "", start},
        {"VIP without a category name", 4, true, false, "", "VIP"},
        {"VIP offer without a name", 4, true, true, "", "VIP"},
        {"VIP with a category name", 9, true, true, "Juice bar", "JUICE BAR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StartScreen::Input input = MakeInput(c.day);
        input.IsVip = c.isVip;
        input.OfferRewardedVideo = c.offer;
        input.ButtonText = c.buttonText;
        Open(input);
        EXPECT_EQ(built.level->text(),
                  engine::Localization::Get(StartScreen::DayKey) + " " + std::to_string(c.day + 1));
        // Both labels get the same text, whichever of the two buttons the view shows.
        EXPECT_EQ(built.startText->text(), c.expectedButton);
        EXPECT_EQ(built.offerText->text(), c.expectedButton);
    }
}

TEST_F(StartScreenTest, GeneralViewShowsTheStartButtonAndTheSideButtonsAsAsked) {
    struct Case {
        const char* name;
        bool showStore;
        bool showMap;
    };
    const Case cases[] = {
        {"both", true, true}, {"store only", true, false}, {"none", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StartScreen::Input input = MakeInput();
        input.ShowStoreButton = c.showStore;
        input.ShowMetagameButton = c.showMap;
        // Open is not used here, since it would already have stepped past the fade that this test
        // watches.
        StartScreen::Show(input);
        StepFor(Frame);
        // The start button waits for its fade-in before it takes clicks.
        built.start->SetInteractable(false);
        // The button is still locked 0.5 s into the fade and accepts clicks by 1.0 s.
        StepFor(0.5);
        EXPECT_FALSE(built.start->interactable());
        StepFor(0.5);
        EXPECT_TRUE(built.start->interactable());
        EXPECT_TRUE(Active(built.start));
        EXPECT_FALSE(Active(built.offer));
        EXPECT_FALSE(Active(built.no));
        EXPECT_EQ(Active(built.store), c.showStore);
        EXPECT_EQ(Active(built.map), c.showMap);
        EXPECT_FLOAT_EQ(built.start->alpha(), 1.0f);
    }
}

TEST_F(StartScreenTest, StartButtonStartsTheOrderOnceAndCloses) {
    Open(MakeInput());
    Click(built.start);
    EXPECT_EQ(calls.start, 1);
    // The first click locks all the buttons at once, so neither a second tap nor another button
    // can act while the screen closes.
    for (const PlexaButton* button : {built.start, built.store, built.map, built.no}) {
        EXPECT_FALSE(button->interactable());
    }
    Click(built.start);
    EXPECT_EQ(calls.start, 1);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->IsClosing());
    // The day label fades out over 0.3 s, then the scene unloads.
    StepFor(0.25);
    // At 0.25 s the fade is still running and the screen can be found; at 0.5 s the scene is gone.
    EXPECT_NE(Current(), nullptr);
    StepFor(0.25);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(StartScreenTest, StoreStaysOpenTheMapCloses) {
    Open(MakeInput());
    Click(built.store);
    EXPECT_EQ(calls.store, 1);
    // Waiting a full second, far longer than the closing fade, shows that the store click did not
    // start one.
    StepFor(1.0);
    ASSERT_NE(Current(), nullptr);
    EXPECT_FALSE(Current()->IsClosing());

    Click(built.map);
    EXPECT_EQ(calls.map, 1);
    // Leaving for the map closes the screen without starting the order.
    EXPECT_EQ(calls.start, 0);
    StepFor(0.5);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(StartScreenTest, FreeVipLevelUsesTheOfferColoursAndFadesTheBackdropIn) {
    StartScreen::Input input = MakeInput();
    // VIP without a rewarded offer: the level is free, so the ordinary start button is shown, only
    // in the offer's colours.
    input.IsVip = true;
    StartScreen& screen = Open(input);
    EXPECT_TRUE(Active(built.start));
    EXPECT_FALSE(Active(built.offer));
    EXPECT_EQ(built.startSide->color(), OfferSide);
    EXPECT_EQ(built.startTop->color(), OfferTop);
    VipBackground* backdrop = screen.ShownVipBackground();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->ShouldVisible());
    EXPECT_FLOAT_EQ(backdrop->Opacity(), 1.0f);
    EXPECT_EQ(backdrop->Material()->GetColor(VipBackground::MainColorProperty),
              (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    // The backdrop leaves with the screen's scene.
    const engine::Ref<VipBackground> kept(backdrop);
    Click(built.start);
    StepFor(0.5);
    EXPECT_EQ(kept.get(), nullptr);
}

TEST_F(StartScreenTest, OfferViewFadesTheDeclineButtonInAfterTwoSeconds) {
    StartScreen::Show(VipOffer());
    StepFor(Frame);
    EXPECT_TRUE(Active(built.offer));
    EXPECT_FALSE(Active(built.start));
    EXPECT_FALSE(Active(built.store));
    EXPECT_FALSE(Active(built.map));
    EXPECT_FALSE(Active(built.no));
    EXPECT_FLOAT_EQ(built.no->alpha(), 0.0f);
    EXPECT_EQ(built.module->AdsPlacement(), "ad_rewarded_vip_level");

    // Counted from Show, the checks fall at 2.0 s, 2.25 s and 3.0 s: the button is still hidden,
    // then visible but partly faded, then fully opaque.
    StepFor(1.875);
    EXPECT_FALSE(Active(built.no));
    StepFor(0.25);
    EXPECT_TRUE(Active(built.no));
    EXPECT_LT(built.no->alpha(), 1.0f);
    StepFor(0.75);
    EXPECT_FLOAT_EQ(built.no->alpha(), 1.0f);
    // The offer bounces until the view changes.
    EXPECT_NE(built.buttonsRoot->localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    // No frame is stepped before the next check, so changing the view must stop the bounce and
    // restore the scale immediately.
    Current()->UpdateViewWith(MakeInput());
    EXPECT_EQ(built.buttonsRoot->localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(StartScreenTest, DeclineGivesTheFreeVipOnceThenSkips) {
    struct Case {
        const char* name;
        const char* settings;
        bool consumedBefore;
        int starts;
        int skips;
    };
    // Declining starts the level only when the setting allows it and the free VIP is unused. In
    // the other two rows the order is skipped and the screen stays open.
    const Case cases[] = {
        {"free VIP on decline, not yet used", R"({"_freeVipOnDecline":true})", false, 1, 0},
        {"free VIP on decline, already used", R"({"_freeVipOnDecline":true})", true, 0, 1},
        {"no free VIP on decline", R"({"_freeVipOnDecline":false})", false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(c.settings);
        calls = Calls{};
        // Set after the restart, so that it applies to the save data of the launch under test.
        GameSaveData::Instance().SetIsFreeVipConsumed(c.consumedBefore);
        StartScreen& screen = Open(VipOffer());
        // Together with the time spent in Open this makes 3.125 s, by when the decline button has
        // finished fading in.
        StepFor(2.0);
        Click(built.no);
        EXPECT_EQ(calls.start, c.starts);
        EXPECT_EQ(calls.skipped, c.skips);
        // The flag is set by the decline that uses up the free VIP and is never cleared; a plain
        // skip leaves it as it was.
        EXPECT_EQ(GameSaveData::Instance().IsFreeVipConsumed(), c.consumedBefore || c.starts == 1);
        EXPECT_EQ(screen.IsClosing(), c.starts == 1);
        if (c.skips == 1) {
            EXPECT_FALSE(Active(built.offer));
            EXPECT_FALSE(Active(built.no));
            EXPECT_FALSE(screen.IsVip());
            // The backdrop object still exists after a skip; it has only been told to disappear.
            EXPECT_FALSE(screen.ShownVipBackground()->ShouldVisible());
            // The controller refills the same screen with the next order.
            StartScreen::Input next = MakeInput(3);
            screen.UpdateViewWith(next);
            StepFor(1.0);
            EXPECT_TRUE(Active(built.start));
            Click(built.start);
            // The skip itself started nothing, so this click on the refilled screen is the first
            // one counted.
            EXPECT_EQ(calls.start, 1);
        }
    }
}

TEST_F(StartScreenTest, OnlyAWatchedAdvertStartsTheVipLevel) {
    struct Case {
        const char* name;
        engine::RewardedOutcome outcome;
        int starts;
    };
    const Case cases[] = {{"watched", engine::RewardedOutcome::Watched, 1},
                          {"skipped", engine::RewardedOutcome::Skipped, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        calls = Calls{};
        engine::LogCapture capture;
        // Must follow the restart and precede Open, so that the SDK is ready when the offer is
        // clicked.
        StartSdk(c.outcome);
        StartScreen& screen = Open(VipOffer());
        ASSERT_TRUE(built.module->IsAdsAvailable());
        Click(built.offer);
        // Long enough for the one-second advert to end. A skipped one leaves the screen open and
        // the level not started.
        StepFor(1.25);
        EXPECT_EQ(calls.start, c.starts);
        EXPECT_EQ(screen.IsClosing(), c.starts == 1);
        EXPECT_EQ(screen.IsLevelStarting(), c.starts == 1);
        EXPECT_EQ(Active(built.offer), true);
    }
}

TEST_F(StartScreenTest, OfferIsReportedToTheSdkForItsPlacement) {
    engine::LogCapture capture;
    // Created before the SDK starts, so that calls made from its start onwards can be recorded.
    const engine::SdkRecorder recorder;
    StartSdk(engine::RewardedOutcome::Watched);
    // The SDK becomes ready on this frame, before the screen makes its offer.
    StepFor(Frame);
    Open(VipOffer());
    const engine::RecordedCall* offer = recorder.Last("TrackRewardedOffer");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->arguments, std::vector<std::string>{"ad_rewarded_vip_level"});
}

TEST_F(StartScreenTest, BannerLiftsTheOfferAndDeclineButtons) {
    struct Case {
        const char* name;
        const char* settings;
        float lift;
    };
    const Case cases[] = {{"banner", R"({"_bannerEnabled":true})", 100.0f},
                          {"no banner", R"({"_bannerEnabled":false})", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(c.settings);
        Open(VipOffer());
        // Lets the decline button appear as well, so both lifted buttons are in place when they
        // are measured.
        StepFor(3.0);
        const auto y = [](const PlexaButton* button) {
            return button->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y;
        };
        EXPECT_FLOAT_EQ(y(built.no), c.lift);
        EXPECT_FLOAT_EQ(y(built.offer), c.lift);
        // The start button shares a parent with the offer and still stays at 0, so the lift moves
        // the buttons one by one and not their common root.
        EXPECT_FLOAT_EQ(y(built.start), 0.0f);
    }
}

}  // namespace
}  // namespace screens_test
