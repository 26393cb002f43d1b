/*
 * Runs the Vfx component against simulated time: a test builds an effect, drives it through Play,
 * Stop, colouring or drifting, and steps fixed frames before looking at the outcome. Make supplies
 * the configured effect, StepFrames moves the clock, and Plays reads back the clip names the audio
 * recorder logged. The frame counts follow from the half-second particle life, which is four
 * frames. The clip registry is shared between tests, so teardown empties it.
 */
#include "framework/ui/Vfx.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace PlexaTools {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

// Eighth-second frames keep game time exact in binary.
constexpr double Frame = 0.125;

class VfxTest : public test::FrameworkFixture {
protected:
    void TearDown() override {
        test::FrameworkFixture::TearDown();
        engine::AudioClipRegistry::Clear();
    }

    // An effect whose particles live half a second, set up as the editor does.
    Vfx& Make() {
        // The object stays inactive until its components are configured, so the effect wakes in
        // its finished state. Reset is called by hand, and only after the particle system exists,
        // because it picks that system up from the same object.
        GameObject& go = *GameObject::Create("Splash");
        go.SetActive(false);
        auto& system = go.AddComponent<ParticleSystem>();
        system.main().startLifetime = 0.5f;
        system.main().playOnAwake = false;
        system.emission().rateOverTime = 20.0f;
        auto& vfx = go.AddComponent<Vfx>();
        vfx.Reset();
        go.SetActive(true);
        return vfx;
    }

    static void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(Frame);
        }
    }

    static std::vector<std::string> Plays() {
        std::vector<std::string> names;
        for (const auto& entry :
             engine::AudioRecorder::EntriesOf(engine::AudioRecorder::Kind::Play)) {
            names.push_back(entry.clipName);
        }
        return names;
    }
};

TEST_F(VfxTest, ResetTakesTheSystemAndMakesItReportItsStop) {
    Vfx& vfx = Make();
    ASSERT_NE(vfx.MainSystem(), nullptr);
    EXPECT_EQ(vfx.MainSystem(), vfx.gameObject().GetComponent<ParticleSystem>());
    EXPECT_EQ(vfx.MainSystem()->main().stopAction, ParticleSystem::StopAction::Callback);
}

TEST_F(VfxTest, EveryStopCallbackRunsOnceAtTheSameStop) {
    Vfx& vfx = Make();
    int others = 0;
    vfx.ParticleStopped.Subscribe([&] { ++others; });
    vfx.Play();
    // Half a second at 20 particles a second emits about ten, so some are still alive when Stop is
    // called.
    StepFrames(4);
    int first = 0;
    int second = 0;
    vfx.Stop([&] { ++first; });
    vfx.Stop([&] { ++second; });
    EXPECT_FALSE(vfx.MainSystem()->isEmitting());
    EXPECT_GT(vfx.MainSystem()->particleCount(), 0);  // live particles finish their lives
    // One second is twice the particle life, so the last particles are gone and the stop has been
    // reported.
    StepFrames(8);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(others, 1);

    // A later stop reaches the plain subscriber only.
    vfx.Play();
    StepFrames(2);
    // An empty callback is accepted here. The unchanged first and second show that callbacks
    // handed to Stop are dropped after one run, while the subscription stays.
    vfx.Stop({});
    StepFrames(8);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(others, 2);
}

TEST_F(VfxTest, WithoutASystemStopCallsBackAtOnceAndColouringIsSkipped) {
    auto& vfx = GameObject::Create("Bare")->AddComponent<Vfx>();
    engine::LogCapture capture;
    int calls = 0;
    vfx.Stop([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    vfx.SetStartedColorRecurcively(engine::Color::red());
    vfx.Play();
    EXPECT_EQ(capture.CountContaining(engine::LogLevel::Warning, "no particle system"), 2u);
}

TEST_F(VfxTest, PlayRestartsFromEmpty) {
    Vfx& vfx = Make();
    vfx.Play();
    StepFrames(4);
    ASSERT_GT(vfx.MainSystem()->particleCount(), 0);
    vfx.Play();
    // No frame is stepped after the second Play, so the old particles must be cleared within the
    // call itself.
    EXPECT_EQ(vfx.MainSystem()->particleCount(), 0);
    EXPECT_TRUE(vfx.MainSystem()->isEmitting());
}

TEST_F(VfxTest, SoundIsTheSourcesOwnClipOrOneOfTheCustomOnes) {
    engine::AudioClipRegistry::Register("sfx/own", 0.1f);
    engine::AudioClipRegistry::Register("sfx/pop1", 0.1f);
    engine::AudioClipRegistry::Register("sfx/pop2", 0.1f);
    Vfx& vfx = Make();
    auto& source = vfx.gameObject().AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(engine::Resources::Load<engine::AudioClip>("sfx/own"));
    vfx.SetAudioSource(&source);
    vfx.Play();
    vfx.Play();
    EXPECT_EQ(Plays(), (std::vector<std::string>{"own", "own"}));

    // Drops the two "own" entries so that they cannot reach the next reading. The later comparison
    // uses a set because neither the order nor the number of picks per clip matters.
    engine::AudioRecorder::Clear();
    vfx.SetCustomClips({engine::Resources::Load<engine::AudioClip>("sfx/pop1"),
                        engine::Resources::Load<engine::AudioClip>("sfx/pop2")});
    std::set<std::string> heard;
    for (int i = 0; i < 20; ++i) {
        vfx.Play();
    }
    for (const std::string& name : Plays()) {
        heard.insert(name);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"pop1", "pop2"}));
}

TEST_F(VfxTest, StartColourReachesEverySystemBelowTheMainOne) {
    Vfx& vfx = Make();
    // This system joins after Reset has run, so the colouring must also find systems that were
    // added later.
    auto& child = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    child.transform().SetParent(&vfx.transform(), false);
    auto& outsider = GameObject::Create("Elsewhere")->AddComponent<ParticleSystem>();
    const engine::Color blue = engine::Color::blue();
    vfx.SetStartedColorRecurcively(blue);
    EXPECT_EQ(vfx.MainSystem()->main().startColor, blue);
    EXPECT_EQ(child.main().startColor, blue);
    EXPECT_EQ(outsider.main().startColor, engine::Color::white());
}

TEST_F(VfxTest, ApplyVelocityDriftsForOneLifetimeAndStopsWithTheEffect) {
    Vfx& vfx = Make();
    vfx.ApplyVelocityFrom(nullptr);
    StepFrames(1);
    EXPECT_EQ(vfx.transform().position(), engine::Vector3::zero());

    auto& body = GameObject::Create("Body")->AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({2.0f, 0.0f, 0.0f});
    vfx.ApplyVelocityFrom(&body);
    // Two units a second for 0.5 seconds gives 1.0. Five frames last 0.625 seconds, so a drift
    // that failed to end would reach 1.25.
    StepFrames(5);  // past the half-second lifetime
    EXPECT_NEAR(vfx.transform().position().x, 1.0f, 1e-4f);

    vfx.ApplyVelocityFrom(&body);
    // The id is built from a reference to the component, the same key the drift runs under, and is
    // kept so that it can still be queried after the component is destroyed.
    const engine::TweenId id{engine::Ref<Vfx>(&vfx)};
    EXPECT_TRUE(engine::Tweens::IsTweening(id));
    engine::Destroy(&vfx);
    StepFrames(1);
    EXPECT_FALSE(engine::Tweens::IsTweening(id));
}

}  // namespace
}  // namespace PlexaTools
