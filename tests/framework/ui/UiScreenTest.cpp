/*
 * Follows a screen through its life: Show loads the scene named after the screen type, the loaded
 * screen is entered in the layout, opens and unlocks its input, and closing unloads the scene
 * before the result is handed back. The screens and callbacks write short lines into one global
 * trace, which the tests compare to check the order of steps. Scene builders registered by name
 * stand for authored scenes, and a test that needs another variant registers its own builder under
 * the same name before calling Show. Loads, unloads and shade fades advance only through Step, so
 * the number of frames stepped is part of what is tested.
 */
#include "framework/ui/UiScreen.h"

#include "framework/ui/HudManager.h"
#include "framework/ui/UiCamera.h"
#include "framework/ui/UiScreenLayout.h"
#include "framework/ui/UiShadow.h"

#include "framework/app/BackButtonController.h"

#include "libs/sound/SoundTovikger.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace PlexaTools::UI::test {
namespace {

struct Input {
    int value = 0;
};

struct Output {
    int code = 0;
};

/// What the test screens saw, in order; the fixture clears it for every test.
struct ScreenTrace {
    std::vector<std::string> lines;
    bool callBaseOnLoaded = true;
};

// Global because the screens are created by plain builder functions, which have no way to reach
// the fixture.
ScreenTrace trace;

/// A screen that notes its hooks and lets the test close it.
class TestScreen : public UiScreen<TestScreen, Input, Output> {
public:
    void OnEnable() override {
        UiScreen::OnEnable();
        trace.lines.push_back("enabled");
        // Subscribed before the scene finished loading, so the result callback replaces it.
        ScreenClosed.Subscribe(
            [](const std::optional<Output>&) { trace.lines.push_back("early closed"); });
    }

    // Close and ClosingStarted are meant for subclasses; these wrappers let a test play the part
    // of a close button or a closing animation.
    void Finish(std::optional<Output> result) { Close(std::move(result)); }
    void StartClosing() { ClosingStarted(); }
    // Also false when the screen has no root group, so false alone does not prove that the input
    // was locked.
    bool inputActive() const { return _rootGroup && _rootGroup->interactable(); }

protected:
    void OnLoaded(const Input& input) override {
        // The lock state is read before the base call below, which is what unlocks the input. A
        // normal load therefore notes "locked".
        trace.lines.push_back("loaded " + std::to_string(input.value) +
                              (inputActive() ? " unlocked" : " locked"));
        ScreenClosed.Subscribe(
            [](const std::optional<Output>&) { trace.lines.push_back("late closed"); });
        // The base call ends the opening: it unlocks the input and leads to the shown callback.
        // Skipping it imitates a subclass whose opening never finishes.
        if (trace.callBaseOnLoaded) {
            UiScreen::OnLoaded(input);
        }
    }
};

/// A screen that takes the back key and lets the next press come back to it.
class SuppressingScreen : public UiScreen<SuppressingScreen, Nothing, Nothing> {
public:
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        trace.lines.push_back("screen back");
        // Suppress consumes this press only. A handler that sets no result, like TestScreen, keeps
        // the key held for later presses too.
        args.SetResult(BackButtonPressedEventResult::Suppress);
    }
};

/// A screen type whose scene is not in the build.
class MissingScreen : public UiScreen<MissingScreen, Nothing, Nothing> {};

/// A handler under the screens, standing for the game's own back-key handling.
class BelowHandler : public IBackButtonHandler {
public:
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        trace.lines.push_back("below back");
        args.SetResult(BackButtonPressedEventResult::Suppress);
    }
};

}  // namespace
}  // namespace PlexaTools::UI::test

// The anonymous namespace is closed for these, since a specialization of an engine template cannot
// be declared inside an unrelated namespace. They come before the first use of the types as
// screens. The short names equal the scene names the tests register, and they also appear at the
// front of the log messages.
template <>
struct engine::TypeName<PlexaTools::UI::test::TestScreen> {
    static constexpr std::string_view Short = "TestScreen";
    static constexpr std::string_view Full = "PlexaTools.UI.Test.TestScreen";
};
template <>
struct engine::TypeName<PlexaTools::UI::test::SuppressingScreen> {
    static constexpr std::string_view Short = "SuppressingScreen";
    static constexpr std::string_view Full = "PlexaTools.UI.Test.SuppressingScreen";
};
template <>
struct engine::TypeName<PlexaTools::UI::test::MissingScreen> {
    static constexpr std::string_view Short = "MissingScreen";
    static constexpr std::string_view Full = "PlexaTools.UI.Test.MissingScreen";
};

namespace PlexaTools::UI::test {
namespace {

// Eighths of a second keep the clocks exact in binary.
constexpr double Frame = 0.125;

// The screen's root object, as the authored scenes have it: canvas, raycaster, root group.
template <class T>
T& BuildRoot(const char* name, bool withGroup = true) {
    const engine::Ref<engine::GameObject> root = engine::GameObject::Create(name);
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    // Without a group the pointer stays null and is still handed to the screen, which gives the
    // authored scene with its group left unset.
    engine::CanvasGroup* group = withGroup ? &root->AddComponent<engine::CanvasGroup>() : nullptr;
    T& screen = root->AddComponent<T>();
    screen.SetRootGroup(group);
    return screen;
}

void BuildTestScreen(engine::Scene& /*scene*/) {
    // Another root first: the screen is looked for on every root object.
    engine::GameObject::Create("Backdrop");
    BuildRoot<TestScreen>("TestScreen");
}

void BuildTestScreenWithoutGroup(engine::Scene& /*scene*/) {
    BuildRoot<TestScreen>("TestScreen", false);
}

void BuildExcludedTestScreen(engine::Scene& /*scene*/) {
    TestScreen& screen = BuildRoot<TestScreen>("TestScreen");
    screen.SetExcludeFromLayout(true);
    // Values the layout would not hand out to a first screen, so the test can tell that they were
    // left alone.
    screen.gameObject().GetComponent<engine::Canvas>()->SetSortingOrder(77);
    screen.gameObject().GetComponent<engine::Canvas>()->SetPlaneDistance(12.0f);
}

void BuildTestScreenWithSound(engine::Scene& /*scene*/) {
    BuildRoot<TestScreen>("TestScreen")
        .SetOpenedSfx(engine::Resources::Load<engine::AudioClip>("sfx/open"));
}

void BuildSceneWithoutScreen(engine::Scene& /*scene*/) {
    // The object has the right name but no screen component, which shows that a screen is found by
    // its component and not by name.
    engine::GameObject::Create("TestScreen")->AddComponent<engine::Canvas>();
}

void BuildSuppressingScreen(engine::Scene& /*scene*/) {
    BuildRoot<SuppressingScreen>("SuppressingScreen");
}

class UiScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        trace = ScreenTrace{};
        engine::Engine::Init();
        // Registering again under the same name replaces the builder; tests with a special scene
        // rely on that.
        engine::SceneRegistry::Register("TestScreen", &BuildTestScreen);
        engine::SceneRegistry::Register("SuppressingScreen", &BuildSuppressingScreen);
        const engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Create("UiCamera");
        // The camera goes on before UiCamera, which looks for it as soon as it is added to an
        // active object.
        uiCamera = &cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<UiCamera>();
    }

    void TearDown() override {
        // The handler is a member of the fixture and not an engine object, so it has to leave the
        // controller before it is destroyed. This also runs for tests that never added it.
        BackButtonController::Instance().Remove(below);
        engine::Engine::Shutdown();
        trace = ScreenTrace{};
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Step(Frame);
        }
    }

    // The HUD with its transit shade, which starts hidden.
    void BuildHud() {
        const engine::Ref<engine::GameObject> hudObject = engine::GameObject::Create("Hud");
        // HUD and shade are wired while inactive, so both have their references when they wake.
        // Tests that skip this helper run without a shade.
        hudObject->SetActive(false);
        HudManager& hud = hudObject->AddComponent<HudManager>();
        const engine::Ref<engine::GameObject> shadeObject = engine::GameObject::Create("Shade");
        shadeObject->transform().SetParent(&hudObject->transform(), false);
        shadeImage = &shadeObject->AddComponent<engine::Image>();
        // Starts disabled, so an enabled image later on means that the shade was brought up by
        // Show.
        shadeImage->SetEnabled(false);
        UiShadow& shade = shadeObject->AddComponent<UiShadow>();
        shade.SetShadow(shadeImage);
        hud.SetShadow(&shade);
        hudObject->SetActive(true);
    }

    // Shows the test screen and loads it, noting the transit and shown callbacks and the result.
    void ShowTestScreen(int value = 5, bool withShade = false) {
        TestScreen::Show(
            Input{value}, [this](const std::optional<Output>& result) { Note(result); }, withShade,
            [] { trace.lines.push_back("transit"); },
            [](TestScreen& shown) {
                trace.lines.push_back(std::string("shown ") + shown.gameObject().name());
            });
    }

    void Note(const std::optional<Output>& result) {
        // An empty result is stored as an empty entry. That keeps "called back with nothing" apart
        // from "not called back", where the list has no entry.
        results.push_back(result ? std::optional<int>(result->code) : std::nullopt);
        trace.lines.push_back("callback");
    }

    // Looks in the layout's stack, not in the scene, so it gives null for an excluded or disabled
    // screen even while that screen exists.
    static TestScreen* Open() { return UiScreenLayout::FindScreen<TestScreen>(); }

    engine::Camera* uiCamera = nullptr;
    engine::Image* shadeImage = nullptr;
    std::vector<std::optional<int>> results;
    BelowHandler below;
};

TEST_F(UiScreenTest, ShowLoadsTheSceneAndOpensTheScreen) {
    ShowTestScreen(5);
    // Without the shade the transit callback runs inside the call, and the scene comes later.
    EXPECT_EQ(trace.lines, std::vector<std::string>{"transit"});
    EXPECT_EQ(Open(), nullptr);

    // One frame takes the screen through load, enabling, OnLoaded and the shown callback.
    Step();
    const std::vector<std::string> expected{"transit", "enabled", "loaded 5 locked",
                                            "shown TestScreen"};
    EXPECT_EQ(trace.lines, expected);
    TestScreen* const screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->inputActive());
    EXPECT_EQ(screen->Canvas()->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(screen->Canvas()->worldCamera(), uiCamera);
    EXPECT_EQ(screen->GraphicRaycaster(),
              screen->gameObject().GetComponent<engine::GraphicRaycaster>());
    // With no screen open the first takes the built-in start values.
    EXPECT_EQ(screen->Order(), UiScreenLayout::DefaultOrderStart + 1);
    EXPECT_FLOAT_EQ(screen->PlaneDistance(), UiScreenLayout::DefaultUiPlaneStart);
    EXPECT_TRUE(results.empty());
}

TEST_F(UiScreenTest, CloseDeliversTheResultOnceTheSceneHasUnloaded) {
    const int scenesBefore = engine::Scenes::count();
    ShowTestScreen();
    Step();
    // A Ref and not a raw pointer, because the test goes on to check that it reads null after the
    // screen is destroyed.
    const engine::Ref<TestScreen> screen = Open();
    ASSERT_TRUE(screen);
    int closings = 0;
    screen->ScreenClosing.Subscribe([&](TestScreen& closing) {
        // The input is locked before the closing event goes out, so handlers already see a screen
        // that takes no more taps.
        EXPECT_FALSE(closing.inputActive());
        ++closings;
    });
    trace.lines.clear();

    screen->Finish(Output{42});
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(screen);  // the unload destroys it at once
    Step();                // the scene leaves at the end of this frame
    // The scene has gone by now, but the result is delivered one frame later, so a caller that
    // opens something from the callback does not meet the old scene.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(engine::Scenes::count(), scenesBefore);
    EXPECT_EQ(Open(), nullptr);

    Step();
    EXPECT_EQ(results, (std::vector<std::optional<int>>{42}));
    // The callback replaced what was subscribed before loading; handlers added while loading
    // stay and follow it.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"callback", "late closed"}));
    // A few more frames to show that the callback does not run again.
    Step(4);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(UiScreenTest, ClosingStartsOnceHoweverTheSubclassCloses) {
    ShowTestScreen();
    Step();
    TestScreen* const screen = Open();
    ASSERT_NE(screen, nullptr);
    int closings = 0;
    screen->ScreenClosing.Subscribe([&](TestScreen&) { ++closings; });

    screen->StartClosing();  // the start of a closing animation
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(screen->IsClosingInvoked());
    EXPECT_FALSE(screen->inputActive());
    // The closing has already been started, so this goes on to the unload without raising the
    // closing event a second time.
    screen->Finish(Output{1});  // its end
    screen->Finish(Output{2});  // a second tap on the close button
    EXPECT_EQ(closings, 1);
    Step(2);
    // The first result counts; the 2 of the later call is dropped.
    EXPECT_EQ(results, (std::vector<std::optional<int>>{1}));
}

TEST_F(UiScreenTest, NullCallbackStillUnloadsTheScene) {
    const int scenesBefore = engine::Scenes::count();
    // Only the input is given, so result, transit and shown callbacks are left at their defaults
    // and the scene is loaded without the shade.
    TestScreen::Show(Input{});
    Step();
    ASSERT_EQ(engine::Scenes::count(), scenesBefore + 1);
    Open()->Finish(std::nullopt);
    Step(2);
    EXPECT_EQ(engine::Scenes::count(), scenesBefore);
    // Only the handler added while loading ran.
    EXPECT_EQ(trace.lines.back(), "late closed");
}

TEST_F(UiScreenTest, ScreenThatNeverEndsItsOpeningStaysLocked) {
    trace.callBaseOnLoaded = false;
    ShowTestScreen();
    Step(3);
    TestScreen* const screen = Open();
    ASSERT_NE(screen, nullptr);
    // The screen is in the stack and its scene is loaded, yet the input stays locked because only
    // the base OnLoaded unlocks it.
    EXPECT_FALSE(screen->inputActive());
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), "shown TestScreen"), 0);
}

TEST_F(UiScreenTest, OpenScreenHoldsTheBackKeyUntilItCloses) {
    BackButtonController& controller = BackButtonController::Instance();
    // Added before the screen is shown, so it lies underneath and is reached only when nothing
    // above takes the key.
    controller.Add(below);
    controller.PropagateBackButtonPressed();
    EXPECT_EQ(trace.lines, std::vector<std::string>{"below back"});

    ShowTestScreen();
    Step();
    trace.lines.clear();
    // The screen sets no result, so it holds the key: nothing below hears either press.
    controller.PropagateBackButtonPressed();
    controller.PropagateBackButtonPressed();
    EXPECT_TRUE(trace.lines.empty());

    Open()->Finish(std::nullopt);
    // Destroyed screens drop out at once, before their scene has gone.
    controller.PropagateBackButtonPressed();
    // The trace was cleared before the two held presses, so this one line belongs to the press
    // after closing. No frame was stepped in between.
    EXPECT_EQ(trace.lines, std::vector<std::string>{"below back"});
}

TEST_F(UiScreenTest, TopScreenTakesTheBackKeyFirst) {
    BackButtonController& controller = BackButtonController::Instance();
    controller.Add(below);
    ShowTestScreen();
    Step();
    SuppressingScreen::Show(Nothing{});
    Step();
    ASSERT_NE(UiScreenLayout::FindScreen<SuppressingScreen>(), nullptr);
    // The higher order is what draws the second screen above the first.
    EXPECT_GT(UiScreenLayout::FindScreen<SuppressingScreen>()->Order(), Open()->Order());
    trace.lines.clear();

    controller.PropagateBackButtonPressed();
    controller.PropagateBackButtonPressed();
    // Suppress lets the second press come back to the same screen, while neither the screen below
    // nor the bottom handler adds a line.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"screen back", "screen back"}));
}

TEST_F(UiScreenTest, ExcludedScreenKeepsItsPlacesAndLetsTheBackKeyThrough) {
    // Must come before Show, as the builder is looked up when the scene loads.
    engine::SceneRegistry::Register("TestScreen", &BuildExcludedTestScreen);
    BackButtonController::Instance().Add(below);
    ShowTestScreen();
    Step();
    EXPECT_EQ(Open(), nullptr);  // not in the stack
    // The stack does not know the screen, so it is searched for among the live objects.
    const TestScreen* const screen = engine::FindFirst<TestScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Order(), 77);
    EXPECT_FLOAT_EQ(screen->PlaneDistance(), 12.0f);
    // Exclusion only concerns placing and the back key; the opening runs and unlocks the input as
    // usual.
    EXPECT_TRUE(screen->inputActive());

    trace.lines.clear();
    BackButtonController::Instance().PropagateBackButtonPressed();
    EXPECT_EQ(trace.lines, std::vector<std::string>{"below back"});
}

TEST_F(UiScreenTest, FindScreenReadsNullOnceTheScreenIsDisabled) {
    ShowTestScreen();
    Step();
    TestScreen* const screen = Open();
    ASSERT_NE(screen, nullptr);
    // Disabling takes the screen out of the stack without closing it, and enabling puts the same
    // instance back in.
    screen->SetEnabled(false);
    EXPECT_EQ(Open(), nullptr);
    screen->SetEnabled(true);
    EXPECT_EQ(Open(), screen);
}

TEST_F(UiScreenTest, ShadeCoversTheScreenBeforeTheLoadInRealTime) {
    BuildHud();
    // Game time stands still, so the shade can only move if it runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    ShowTestScreen(3, true);
    // Unlike a Show without the shade, the transit callback has to wait until the screen is
    // covered.
    EXPECT_TRUE(trace.lines.empty());

    // 0.5 s fade plus 0.2 s hold: covered in the frame that passes 0.7 s.
    Step(5);
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_TRUE(shadeImage->enabled());
    Step();
    EXPECT_EQ(trace.lines, std::vector<std::string>{"transit"});
    Step();  // the scene loads at the start of this frame
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(trace.lines.back(), "shown TestScreen");

    // The shade hides while the screen opens: 0.55 s fade plus 0.2 s hold.
    EXPECT_TRUE(shadeImage->enabled());
    // Six frames make 0.75 s, which is the 0.55 s fade and the 0.2 s hold together.
    Step(6);
    EXPECT_FALSE(shadeImage->enabled());
}

TEST_F(UiScreenTest, SceneWithoutItsScreenLogsHidesTheShadeAndCallsBackEmpty) {
    engine::SceneRegistry::Register("TestScreen", &BuildSceneWithoutScreen);
    BuildHud();
    const int scenesBefore = engine::Scenes::count();
    engine::LogCapture log;
    ShowTestScreen(1, true);
    // Six frames until the shade covers the screen at 0.75 s, and one for the load.
    Step(7);  // shade in, then the load
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "TestScreen: no root object of the loaded scene carries the screen"));
    // The caller gets an empty result instead of waiting for a screen that will never close.
    EXPECT_EQ(results, (std::vector<std::optional<int>>{std::nullopt}));
    EXPECT_EQ(engine::Scenes::count(), scenesBefore + 1);  // the scene stays loaded

    Step(6);
    EXPECT_FALSE(shadeImage->enabled());
    // Hiding the shade neither calls back again nor logs another line.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(UiScreenTest, SceneNotInTheBuildHidesTheShadeAndCallsBackEmpty) {
    BuildHud();
    engine::LogCapture log;
    int callbacks = 0;
    MissingScreen::Show(
        Nothing{},
        [&](const std::optional<Nothing>& result) {
            EXPECT_FALSE(result.has_value());
            ++callbacks;
        },
        true);
    // The same seven frames as for a scene that exists: the failure shows up only when the load is
    // tried, after the shade is in.
    Step(7);
    EXPECT_EQ(callbacks, 1);
    // The engine's own line is the only one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MissingScreen"));
    Step(6);
    EXPECT_FALSE(shadeImage->enabled());

    // A later scene of that name no longer answers the failed request.
    engine::SceneRegistry::Register("MissingScreen", &BuildTestScreen);
    engine::Scenes::LoadAdditive("MissingScreen");
    Step();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(UiScreenTest, ShowWithoutHudLogsAndLoadsWithoutTheShade) {
    engine::LogCapture log;
    ShowTestScreen(2, true);
    // With no shade to wait for, the transit callback runs inside the call, as it does when no
    // shade is asked for.
    EXPECT_EQ(trace.lines, std::vector<std::string>{"transit"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    Step();
    EXPECT_NE(Open(), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(UiScreenTest, ScreenWithoutRootGroupWarnsAtEveryInputSwitch) {
    engine::SceneRegistry::Register("TestScreen", &BuildTestScreenWithoutGroup);
    engine::LogCapture log;
    ShowTestScreen();
    Step();
    // Locked at the load, unlocked by the base opening.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning,
                                  "TestScreen doesn't have Root Group! PLease, fix!"),
              2u);
    Open()->Finish(std::nullopt);
    // The third warning comes from locking the input at the close. The screen still opens and
    // closes; only the switching has nothing to act on.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(UiScreenTest, MissingUiCameraLogsAndTheScreenStillOpens) {
    // Undoes the fixture's camera before the capture starts, so the one error counted below comes
    // from the screen.
    engine::Destroy(&uiCamera->gameObject());
    engine::LogCapture log;
    ShowTestScreen();
    Step();
    TestScreen* const screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "TestScreen: no UI camera to render the screen through"));
    // Without a camera the canvas stays in overlay mode, which needs none, so the screen can still
    // be seen and used.
    EXPECT_EQ(screen->Canvas()->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(screen->inputActive());
}

TEST_F(UiScreenTest, OpeningSoundPlaysOnceWithTheMusicLowered) {
    engine::AudioClipRegistry::Register("sfx/open", 0.5f);
    engine::SceneRegistry::Register("TestScreen", &BuildTestScreenWithSound);
    // The parameters and snapshots are set up before the sound object is activated, so the mixer
    // is complete when the manager wakes.
    engine::AudioMixer& mixer = engine::Assets::Create<engine::AudioMixer>("Main");
    mixer.ExposeParameter("MasterVolume").ExposeParameter("BgmVolume").ExposeParameter("SfxVolume");
    for (const char* name : {"Music1", "Music1Lowpass", "Music2", "Music2Lowpass"}) {
        mixer.AddSnapshot(name);
    }
    const engine::Ref<engine::GameObject> soundObject = engine::GameObject::Create("Sound");
    // Inactive until the mixer and the five sources are assigned, as with the other hand-built
    // objects here.
    soundObject->SetActive(false);
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 5; ++i) {
        sources.push_back(&soundObject->AddComponent<engine::AudioSource>());
        // Keeps the sources from starting on their own when the object is activated.
        sources.back()->SetPlayOnAwake(false);
    }
    auto& sound = soundObject->AddComponent<Tovik::SoundTovikger::SoundTovikger>();
    sound.SetMixer(&mixer);
    // The order matters for the last check: 0 and 1 are music, 2 is plain effects, 3 lowers the
    // music and 4 lowers everything.
    sound.SetMusicSources(sources[0], sources[1]);
    sound.SetSfxSource(sources[2]);
    sound.SetDuckBgmSource(sources[3]);
    sound.SetDuckAllSource(sources[4]);
    soundObject->SetActive(true);

    ShowTestScreen();
    // One frame opens the screen; the two extra ones would reveal a sound that is played again.
    Step(3);
    const std::vector<engine::AudioRecorder::Entry> oneShots =
        engine::AudioRecorder::EntriesOf(engine::AudioRecorder::Kind::OneShot);
    ASSERT_EQ(oneShots.size(), 1u);
    // Loading the same path gives the same clip object, so the pointers can be compared.
    EXPECT_EQ(oneShots[0].clip.get(), engine::Resources::Load<engine::AudioClip>("sfx/open"));
    EXPECT_EQ(oneShots[0].source.get(), sources[3]);  // the source that ducks the music
    // Takes the clip registered above out again, so that later tests do not find it.
    engine::AudioClipRegistry::Clear();
}

}  // namespace
}  // namespace PlexaTools::UI::test
