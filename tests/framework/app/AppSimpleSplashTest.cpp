/*
 * Checks the life of the start-up splash: it waits for the SDK, runs an optional initialisation,
 * holds for a minimum time, calls back once due, then fades and destroys its object. The waits run
 * on real time and the fade on scaled time. MakeSplash builds the object with its image and
 * fitter, StartSdk sets when the SDK becomes ready, and NoteCall supplies a callback that records
 * the moment, the image's alpha and its place in the trace. RunUntilCalled steps the engine until
 * that record appears.
 */
#include "framework/app/AppSimpleSplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/services/Sdk.h"
#include "engine/services/SdkSettings.h"
#include "engine/time/Time.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace PlexaTools::test {
namespace {

constexpr double SplashFrame = 0.1;  // real seconds
// Real time is a sum of frame deltas.
constexpr double TimeTolerance = 1e-6;

class AppSimpleSplashTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        MakeSplash();
    }

    // Also called after a Relaunch, since the earlier objects belong to the engine run that ended.
    void MakeSplash() {
        splashObject = engine::GameObject::Create("Splash");
        image = &splashObject->AddComponent<engine::Image>();
        fitter = &splashObject->AddComponent<engine::AspectRatioFitter>();
        splash = &splashObject->AddComponent<AppSimpleSplash>();
        splash->SetImage(image);
        splash->SetFitter(fitter);
    }

    static void StartSdk(double readyDelay) {
        engine::SdkSettings settings;
        settings.readyDelay = readyDelay;
        engine::Sdk::Init(settings);
    }

    // Steps until the callback has run, at most `limit` real seconds; the real time it ran at.
    std::optional<double> RunUntilCalled(double limit) {
        // The limit is a reading of the engine's clock and not a span from this call. The loop
        // stops right after the step that ran the callback, so the tests see the state at the end
        // of that frame.
        while (!calledAt && engine::Time::unscaledTimeAsDouble() < limit) {
            engine::Engine::Step(SplashFrame);
        }
        return calledAt;
    }

    std::function<void()> NoteCall() {
        return [this] {
            calledAt = engine::Time::unscaledTimeAsDouble();
            // Reads the fixture's image pointer, so the splash object has to exist while the
            // callback runs.
            alphaAtCall = image != nullptr ? image->color().a : -1.0f;
            trace.push_back("callback");
        };
    }

    engine::Ref<engine::GameObject> splashObject;
    engine::Image* image = nullptr;
    engine::AspectRatioFitter* fitter = nullptr;
    AppSimpleSplash* splash = nullptr;
    std::optional<double> calledAt;
    float alphaAtCall = -1.0f;
    std::vector<std::string> trace;
    engine::LogCapture capture;
};

TEST_F(AppSimpleSplashTest, CallbackWaitsForTheSdkAndTheMinimumInRealTime) {
    struct Case {
        const char* name;
        double readyDelay;
        float delayAfterSdk;
        double initSeconds;  // < 0: no initialisation routine
        float delayAfterInit;
        float timeScale;
        double expectedCall;
    };
    // The call comes at the later of the 1.2 s minimum and the sum of the waits. A long
    // initialisation gives 0.3 + 1.5 = 1.8; the delay after it gives 0.1 + 0.2 + 1.5 = 1.8; a late
    // SDK with a delay gives 1.0 + 0.5 = 1.5.
    const Case cases[] = {
        {"ready after 0.3 s waits out the minimum", 0.3, 0.0f, -1.0, 0.0f, 1.0f, 1.2},
        {"ready after 2 s calls at once", 2.0, 0.0f, -1.0, 0.0f, 1.0f, 2.0},
        // The ready flag comes at the first frame boundary, 0.1 s; the delay ends by 0.6 s.
        {"a delay after the SDK counts towards the minimum", 0.0, 0.5f, -1.0, 0.0f, 1.0f, 1.2},
        {"a delay after a late SDK runs past the minimum", 1.0, 0.5f, -1.0, 0.0f, 1.0f, 1.5},
        {"a long initialisation runs past the minimum", 0.3, 0.0f, 1.5, 0.0f, 1.0f, 1.8},
        {"a delay after the initialisation", 0.0, 0.0f, 0.2, 1.5f, 1.0f, 1.8},
        {"time scale 0 does not hold real-time waits", 0.3, 0.0f, -1.0, 0.0f, 0.0f, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        MakeSplash();
        // Without the reset RunUntilCalled would return the previous case's time at once.
        calledAt.reset();
        engine::Time::SetTimeScale(c.timeScale);
        StartSdk(c.readyDelay);

        AppSimpleSplashOptions options;
        options.DelayAfterOstrelKitInitialization = c.delayAfterSdk;
        options.DelayAfterInitialization = c.delayAfterInit;
        if (c.initSeconds >= 0.0) {
            const double seconds = c.initSeconds;
            options.InitializationRoutine = [seconds](const AppSimpleSplashOptions&) {
                // The inner lambda captures nothing and takes the seconds as a parameter, because
                // a coroutine keeps copies of its parameters but not of its lambda's captures. The
                // lambda object is gone once this returns, while the routine goes on.
                return
                    [](double s) -> engine::Routine { co_await engine::RealSeconds(s); }(seconds);
            };
        }
        options.Callback = NoteCall();
        splash->Show(options);

        ASSERT_TRUE(RunUntilCalled(5.0));
        EXPECT_NEAR(*calledAt, c.expectedCall, TimeTolerance);
    }
}

TEST_F(AppSimpleSplashTest, InitialisationRunsBehindTheOpaqueSplashThenItFadesAndGoes) {
    StartSdk(0.3);
    splash->Show(
        [this](const AppSimpleSplashOptions& options) {
            // The game's form of the options: the default minimum.
            EXPECT_FLOAT_EQ(options.MinDuration, 1.2f);
            // The trace is passed by reference, which holds because the fixture owns it and
            // outlives the routine.
            return [](std::vector<std::string>& t) -> engine::Routine {
                t.push_back("initialisation");
                co_await engine::NextFrame();
                t.push_back("initialised");
            }(trace);
        },
        NoteCall());

    ASSERT_TRUE(RunUntilCalled(5.0));
    EXPECT_EQ(trace, (std::vector<std::string>{"initialisation", "initialised", "callback"}));
    // The fade must not start before the callback, so the game is told while the splash still
    // covers the screen.
    EXPECT_FLOAT_EQ(alphaAtCall, 1.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);

    // 0.6 s of InExpo on scaled time; halfway it has barely moved: 1 - 2^(10 * (0.5 - 1)).
    engine::Engine::Step(SplashFrame);
    engine::Engine::Step(SplashFrame);
    engine::Engine::Step(SplashFrame);
    // Three of the six fade frames have run, so 2^-5 = 0.03125 has faded and alpha is 0.96875.
    EXPECT_NEAR(image->color().a, 1.0f - std::pow(2.0f, -5.0f), 1e-5f);
    EXPECT_TRUE(splashObject);
    engine::Engine::Step(SplashFrame);
    engine::Engine::Step(SplashFrame);
    EXPECT_TRUE(splashObject);
    // The sixth frame completes the 0.6 s, and the object goes within that same step.
    engine::Engine::Step(SplashFrame);
    EXPECT_FALSE(splashObject);
}

TEST_F(AppSimpleSplashTest, SdkThatNeverGetsReadyKeepsTheSplashUpSilently) {
    // The SDK is never started, so the wait has no end. There is no timeout and no log line, even
    // after 30 s.
    splash->Show(NoteCall());
    engine::Engine::RunFor(30.0, SplashFrame);
    EXPECT_FALSE(calledAt);
    EXPECT_TRUE(splashObject);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(AppSimpleSplashTest, ShowActivatesTheSplashAndCoversTheScreenWithTheSprite) {
    engine::Sprite& sprite =
        engine::Sprite::Create(nullptr, engine::Rect{0.0f, 0.0f, 1080.0f, 1920.0f});
    // These two flags and the inactive object are set to the opposite of what the splash needs, so
    // the checks below show that it changed them.
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    splash->SetSprite(&sprite);
    splashObject->SetActive(false);
    StartSdk(0.0);

    splash->Show(NoteCall());

    EXPECT_TRUE(splashObject->activeSelf());
    EXPECT_EQ(image->sprite(), &sprite);
    EXPECT_TRUE(image->raycastTarget());
    EXPECT_FALSE(image->preserveAspect());
    EXPECT_EQ(fitter->aspectMode(), engine::AspectRatioFitter::AspectMode::EnvelopeParent);
    // Width over height of the sprite: 1080 / 1920 = 0.5625.
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 0.5625f);
    EXPECT_TRUE(RunUntilCalled(5.0));
}

TEST_F(AppSimpleSplashTest, MissingViewPartsAreSkipped) {
    engine::Sprite& flat = engine::Sprite::Create(nullptr, engine::Rect{0.0f, 0.0f, 64.0f, 0.0f});
    splash->SetFitter(nullptr);
    splash->SetSprite(&flat);
    EXPECT_EQ(image->sprite(), &flat);
    // The splash has let go of the fitter, so setting a sprite must leave its mode alone.
    EXPECT_EQ(fitter->aspectMode(), engine::AspectRatioFitter::AspectMode::None);

    // A sprite without height gives ratio 0, which the fitter keeps at its smallest.
    splash->SetFitter(fitter);
    EXPECT_EQ(fitter->aspectMode(), engine::AspectRatioFitter::AspectMode::EnvelopeParent);
    EXPECT_LT(fitter->aspectRatio(), 0.01f);

    splash->SetImage(nullptr);
    splash->SetSprite(nullptr);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(AppSimpleSplashTest, WithoutAnImageTheSplashGoesAtOnceAfterTheCallback) {
    splash->SetImage(nullptr);
    StartSdk(0.0);
    splash->Show(NoteCall());
    ASSERT_TRUE(RunUntilCalled(5.0));
    // No further step is needed: with no image to fade, the object goes in the frame of the
    // callback.
    EXPECT_FALSE(splashObject);
}

TEST_F(AppSimpleSplashTest, DestroyedSplashNeverCallsBack) {
    StartSdk(0.3);
    splash->Show(NoteCall());
    // At 0.1 s the SDK is not ready yet, so the splash is destroyed in the middle of its wait. The
    // 3 s that follow run well past both the SDK's 0.3 s and the minimum.
    engine::Engine::Step(SplashFrame);
    engine::Destroy(splashObject);
    engine::Engine::RunFor(3.0, SplashFrame);
    EXPECT_FALSE(calledAt);
}

}  // namespace
}  // namespace PlexaTools::test
