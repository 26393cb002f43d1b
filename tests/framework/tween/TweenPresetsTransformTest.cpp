/*
 * Starts a preset on a target, advances the engine by a counted number of frames and compares what
 * the target then holds with values worked out by hand. The checks rely on frames landing on the
 * ends of tween steps, so a preset's duration and the frame counts after it have to change
 * together. Where a test needs to know whether a tween is still alive, it asks the returned
 * sequence or counts what Tweens::Kill finds under the target. Flights go through Fly, which
 * records one position a frame for HighestY and LowestY to search.
 */
#include "framework/tween/TweenPresets.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "tests/engine/EngineFixture.h"
#include "tests/framework/tween/TweenPresetsFixture.h"
#include "tests/libs/RandomScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// The transform, loop, flight and material presets; the element presets are in
// TweenPresetsTest.cpp.

namespace PlexaTools::test {
namespace {

using engine::TweenId;
using engine::TweenRef;
using engine::Vector3;
using engine::test::Near;
using Extensions::TweenPresets;

constexpr float TransformTolerance = PresetTolerance;

// The first value is an absolute scale applied by the call itself, the second a multiple of the
// resting scale. From 2.0 the object drops to 0.1, reaches 2.0 x 1.1 = 2.2 after 0.25 s, half of
// the duration, and is back at 2.0 after 0.5 s.
TEST_F(TweenPresetsTest, BounceDipsAtOncePeaksAtTheScaleMultipleAndSettles) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("box");
    engine::Transform& transform = object->transform();
    transform.SetLocalScale(Uniform(2.0f));
    TweenPresets::TweenBounce(transform, 0.1f, 1.1f, 0.5f);
    EXPECT_TRUE(Near(transform.localScale(), Uniform(0.1f)));
    Steps(5, 0.05);
    EXPECT_TRUE(Near(transform.localScale(), Uniform(2.2f)));
    Steps(5, 0.05);
    EXPECT_TRUE(Near(transform.localScale(), Uniform(2.0f)));
    // Nothing left to kill shows that the bounce ended by itself and is no longer registered under
    // the transform.
    EXPECT_EQ(engine::Tweens::Kill(TweenId(engine::Ref<engine::Transform>(&transform))), 0);
}

TEST_F(TweenPresetsTest, BounceSimpleOverloadsPeakAtHalfTime) {
    struct Case {
        const char* name;
        // Kept as a function so that the preset starts on the object made inside the loop, after
        // the relaunch.
        std::function<void(engine::Transform&)> start;
        Vector3 peak;
        Vector3 end;
    };
    const Case cases[] = {
        {"uniform peak",
         [](engine::Transform& t) { TweenPresets::TweenBounceSimple(t, 1.5f, 0.4f, 0.1f); },
         Uniform(1.5f), Vector3::one()},
        {"vector peak",
         [](engine::Transform& t) {
             TweenPresets::TweenBounceSimple(t, Vector3{1.2f, 1.4f, 1.0f}, 0.4f, 0.1f);
         },
         {1.2f, 1.4f, 1.0f},
         Vector3::one()},
        {"uniform peak, back to a given scale",
         [](engine::Transform& t) {
             TweenPresets::TweenBounceSimple(t, 1.5f, Uniform(0.5f), 0.4f, 0.1f);
         },
         Uniform(1.5f), Uniform(0.5f)},
        {"vector peak, back to a given scale",
         [](engine::Transform& t) {
             TweenPresets::TweenBounceSimple(t, Vector3{2.0f, 1.0f, 1.0f}, Uniform(3.0f), 0.4f,
                                             0.1f);
         },
         {2.0f, 1.0f, 1.0f},
         Uniform(3.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("icon");
        c.start(object->transform());
        Steps(1);  // the delay
        // A new object has scale one, so this shows that nothing moves while the 0.1 s delay runs.
        EXPECT_TRUE(Near(object->transform().localScale(), Vector3::one()));
        // Half of 0.4 s is two frames of 0.1 s up to the peak; the next two lead to the end scale.
        Steps(2);
        EXPECT_TRUE(Near(object->transform().localScale(), c.peak));
        Steps(2);
        EXPECT_TRUE(Near(object->transform().localScale(), c.end));
    }
}

TEST_F(TweenPresetsTest, EndlessLoopsSwingThroughTheirAbsoluteValuesAndNeverEnd) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("badge");
    engine::Transform& transform = object->transform();
    transform.SetLocalScale(Uniform(3.0f));  // absolute values: the resting scale plays no part
    // The scale moves to 1 + 0.2, then 1, then 1 - 0.2, in steps of 0.1 s.
    const engine::Sequence pulse = TweenPresets::TweenBounceInfinite(transform, 0.2f, 0.1f);
    // A restart snaps back to the captured start (scale 3) on the loop's boundary frame, so the
    // second loop is read between boundaries.
    struct Sample {
        int frames;
        float scale;
    };
    // The first three entries read frames 1, 2 and 3. The two frames of the fourth jump over the
    // boundary at frame 4, so frames 5, 6 and 7 read 1.2, 1.0 and 0.8 again.
    const Sample samples[] = {{1, 1.2f}, {1, 1.0f}, {1, 0.8f}, {2, 1.2f}, {1, 1.0f}, {1, 0.8f}};
    for (const Sample& sample : samples) {
        Steps(sample.frames);
        EXPECT_TRUE(Near(transform.localScale(), Uniform(sample.scale)));
    }
    Steps(100);
    EXPECT_TRUE(pulse.IsActive());

    // The pulse does not end by itself and would run on beside the shake. The angles are zeroed so
    // that the shake has a known start.
    pulse.Kill();
    transform.SetLocalEulerAngles(Vector3::zero());
    TweenPresets::TweenShakeInfinite(transform, 15.0f, 0.1f);
    // An angle of -15 degrees is read back as 360 - 15 = 345. This loop starts and ends at 0, so
    // its boundary on the fourth frame can be read directly, unlike that of the pulse.
    const float angles[] = {15.0f, 0.0f, 345.0f, 0.0f, 15.0f};
    for (const float angle : angles) {
        Steps(1);
        EXPECT_NEAR(transform.localEulerAngles().z, angle, 1e-2f);
    }
}

TEST_F(TweenPresetsTest, FadeLoopBlinksTheGraphic) {
    engine::Image& image = engine::GameObject::Create("hint")->AddComponent<engine::Image>();
    image.SetColor({1.0f, 0.5f, 0.25f, 0.0f});
    TweenPresets::TweenFadeInfinite(image, 0.1f);
    // From alpha 0 the blink goes up to 1 and back, one frame of 0.1 s each way.
    const float expected[] = {1.0f, 0.0f, 1.0f};
    for (const float alpha : expected) {
        Steps(1);
        EXPECT_NEAR(image.color().a, alpha, TransformTolerance);
    }
    EXPECT_FLOAT_EQ(image.color().g, 0.5f);
    // One tween killed means that the loop is still running and is registered under the image.
    EXPECT_EQ(engine::Tweens::Kill(TweenId(engine::Ref<engine::Image>(&image))), 1);
}

TEST_F(TweenPresetsTest, GrowingShakeStepsLengthenAndSwingWider) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("bell");
    engine::Transform& transform = object->transform();
    // Two loops of four steps make eight steps, each (0.2 - 0.1) / 8 = 0.0125 s longer than the
    // one before. The swing grows once a loop, from 10 x 0/2 = 0 to 10 x 1/2 = 5 degrees, so the
    // full 10 is not reached.
    const engine::Sequence shake = TweenPresets::TweenShakeLoops(transform, 10.0f, 0.1f, 0.2f, 2);
    // 0.1, 0.1125 ... 0.1875 s.
    EXPECT_NEAR(shake.Duration(), 1.15f, TransformTolerance);

    // Step ends at 0.1, 0.2125, 0.3375, 0.475, 0.625, 0.7875, 0.9625 and 1.15 s: frames 8, 17,
    // 27, 38, 50, 63, 77 and 92 of 0.0125 s. The first loop has amplitude 0.
    constexpr double Frame = 0.0125;
    Steps(38, Frame);
    EXPECT_NEAR(transform.localEulerAngles().z, 0.0f, 1e-3f);
    // Frames 50, 63 and 77 end the first three steps of the second loop, at 5, 0 and -5 degrees;
    // the last is read back as 355.
    Steps(12, Frame);
    EXPECT_NEAR(transform.localEulerAngles().z, 5.0f, 1e-2f);
    Steps(13, Frame);
    EXPECT_NEAR(transform.localEulerAngles().z, 0.0f, 1e-2f);
    Steps(14, Frame);
    EXPECT_NEAR(transform.localEulerAngles().z, 355.0f, 1e-2f);
    EXPECT_TRUE(shake.IsActive());
    // Frame 92 is at 92 x 0.0125 = 1.15 s, where the sequence returns to 0 and stops being active.
    Steps(15, Frame);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_NEAR(transform.localEulerAngles().z, 0.0f, 1e-2f);
}

TEST_F(TweenPresetsTest, GrowingBounceStartsFromTheStartingFraction) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("heart");
    engine::Transform& transform = object->transform();
    // s = 0.5: amplitudes 0.2 and 0.3, step times from lerp(0.1, 0.3, 0.5) = 0.2 up.
    const engine::Sequence bounce =
        TweenPresets::TweenBounceLoops(transform, 0.4f, 0.1f, 0.3f, 2, 0.5f);
    // Eight frames of 0.025 s cover the first step of 0.2 s, which ends at 1 + 0.4 x 0.5 = 1.2.
    Steps(8, 0.025);
    EXPECT_TRUE(Near(transform.localScale(), Uniform(1.2f)));
    EXPECT_TRUE(bounce.IsActive());

    // A loop count of 0 is accepted and gives a sequence of no length.
    const engine::Sequence none = TweenPresets::TweenBounceLoops(transform, 0.4f, 0.1f, 0.3f, 0);
    EXPECT_FLOAT_EQ(none.Duration(), 0.0f);
}

// Every frame's position over a whole flight of 1 s.
std::vector<Vector3> Fly(Vector3 from, Vector3 to, float direction, float flexion) {
    // Needs a running engine, because it steps the engine itself. The 20 frames of 0.05 s match
    // the 1 s given to TweenFlyTo, so the last entry is the landing point; the first is the
    // position after one frame, not the start.
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("coin");
    object->transform().SetPosition(from);
    TweenPresets::TweenFlyTo(object->transform(), to, 1.0f, direction, flexion);
    std::vector<Vector3> path;
    for (int i = 0; i < 20; ++i) {
        engine::Engine::Step(0.05);
        path.push_back(object->transform().position());
    }
    engine::Destroy(object);
    return path;
}

float HighestY(const std::vector<Vector3>& path) {
    // Lies below the heights flown here, so the first point replaces it. An empty path would
    // return this value unchanged.
    float y = -1e9f;
    for (const Vector3& p : path) {
        y = std::max(y, p.y);
    }
    return y;
}

float LowestY(const std::vector<Vector3>& path) {
    float y = 1e9f;
    for (const Vector3& p : path) {
        y = std::min(y, p.y);
    }
    return y;
}

TEST_F(TweenPresetsTest, FlightArcsSidewaysOnTheSideOfTheDirectionSign) {
    const Vector3 from{0.0f, 0.0f, 4.0f};
    const Vector3 to{10.0f, 0.0f, 4.0f};
    const std::vector<Vector3> left = Fly(from, to, 1.0f, 2.0f);
    EXPECT_TRUE(Near(left.back(), to));
    // Travel runs along +x, which puts the left side at +y. The tolerance is wider than for the
    // landing point because positions are read once a frame and the top may fall between two
    // reads.
    EXPECT_NEAR(HighestY(left), 2.0f, 0.05f);
    EXPECT_NEAR(LowestY(left), 0.0f, TransformTolerance);
    // The arc bends within the XY plane, so the depth shared by start and goal must not change.
    for (const Vector3& p : left) {
        EXPECT_NEAR(p.z, 4.0f, TransformTolerance);
    }

    // Only the sign of the direction counts.
    EXPECT_EQ(Fly(from, to, 2.0f, 2.0f), left);
    const std::vector<Vector3> right = Fly(from, to, -1.0f, 2.0f);
    EXPECT_NEAR(LowestY(right), -2.0f, 0.05f);
}

TEST_F(TweenPresetsTest, FlightPicksARandomSideAndPushWhenLeftOpen) {
    struct Case {
        const char* name;
        float sideDraw;
        float pushDraw;
        float expectedPeak;  // signed: the side and the push
    };
    const Case cases[] = {
        {"above one half goes right with the largest push", 0.9f, 1.0f, -0.3f},
        {"below one half goes left with the smallest push", 0.25f, 0.0f, 0.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script has to exist before Fly starts the tween. Passing 0 for both direction and
        // flexion asks for the draws, and their order matters: the side comes first, then the
        // push.
        Tovik::test::RandomScript script;
        script.Value(c.sideDraw).Value(c.pushDraw);
        const std::vector<Vector3> path = Fly({0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 0.0f, 0.0f);
        EXPECT_EQ(script.drawsTaken(), 2u);
        // A right turn bends towards negative y, so its peak is the lowest point; a left turn's
        // peak is the highest.
        const float peak = c.expectedPeak > 0.0f ? HighestY(path) : LowestY(path);
        EXPECT_NEAR(peak, c.expectedPeak, 0.01f);
    }
}

TEST_F(TweenPresetsTest, FlightAlongZAloneGoesStraight) {
    // Start and goal share x and y, so the travel has no direction in the XY plane from which to
    // derive a sideways one. Normalising that zero length by plain division would give NaN; the
    // path must instead stay on its line and ignore the flexion of 0.5.
    const std::vector<Vector3> path = Fly({1.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 8.0f}, 1.0f, 0.5f);
    for (const Vector3& p : path) {
        ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
        EXPECT_NEAR(p.x, 1.0f, TransformTolerance);
        EXPECT_NEAR(p.y, 2.0f, TransformTolerance);
    }
    EXPECT_TRUE(Near(path.back(), {1.0f, 2.0f, 8.0f}));
}

TEST_F(TweenPresetsTest, FloatTweenNeedsThePropertyOnTheShader) {
    engine::ShaderDeclaration declaration;
    declaration.name = "Tests/Highlight";
    declaration.properties.push_back(
        {"_LerpValue", engine::ShaderPropertyType::Float, 0.0f, {}, {}});
    engine::Shader& shader = engine::Assets::Create<engine::Shader>(declaration);
    engine::Material& material = engine::Assets::Create<engine::Material>(&shader);
    const int lerp = engine::Shader::PropertyToID("_LerpValue");
    const int missing = engine::Shader::PropertyToID("_Missing");

    // The shader does not declare this property, so no tween starts and the returned reference is
    // empty, with handle 0.
    const TweenRef none = TweenPresets::TweenFloat(material, 1.0f, missing, 0.2f);
    EXPECT_EQ(none.handle(), 0u);

    TweenPresets::TweenFloat(material, 0.4f, lerp, 0.2f);
    Steps(2);
    EXPECT_FLOAT_EQ(material.GetFloat(lerp), 0.4f);
    EXPECT_FLOAT_EQ(material.GetFloat(missing), 0.0f);
    TweenPresets::TweenFloat(material, 0.0f, lerp, 0.2f);
    // Exactly one is found: the refused tween was not registered, and the one to 0.4 ended after
    // its two frames, which leaves the tween started just above.
    EXPECT_EQ(engine::Tweens::Kill(TweenId(engine::Ref<engine::Material>(&material))), 1);
}

TEST_F(TweenPresetsTest, TryKillStopsWithoutCallbacksAndClearsTheReference) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("box");
    engine::Transform& transform = object->transform();
    bool completed = false;
    TweenRef stored = TweenPresets::TweenBounceSimple(transform, 2.0f, 0.4f);
    stored.OnComplete([&] { completed = true; });
    Steps(1);
    const Vector3 midway = transform.localScale();

    // The passed reference itself is reset to handle 0, which is why the second call at the end
    // has nothing to stop and returns false.
    EXPECT_TRUE(TweenPresets::TryKill(stored));
    EXPECT_EQ(stored.handle(), 0u);
    // Five frames are 0.5 s, longer than the whole 0.4 s tween. A tween that survived would have
    // moved the scale and called OnComplete by then.
    Steps(5);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(Near(transform.localScale(), midway));

    EXPECT_FALSE(TweenPresets::TryKill(stored));
}

}  // namespace
}  // namespace PlexaTools::test
