/*
 * Pins down how the deprecated tween presets behave next to the current ones. One test starts each
 * old preset on an image and counts the tweens that answer to a kill by the image or by the
 * transform. The other runs an old and a current preset side by side with the same arguments and
 * compares them frame by frame.
 */
#include "framework/tween/obsolete/TweenPresets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/EngineFixture.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <functional>

// The old presets are what these tests are about.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace PlexaTools::test {
namespace {

using engine::TweenId;
using engine::Vector3;
using engine::test::Near;

class ObsoleteTweenPresetsTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        object = engine::GameObject::Create("panel");
        // Image and canvas group sit on one object and so share its transform. The plain pointers
        // are good only while that object lives.
        image = &object->AddComponent<engine::Image>();
        group = &object->AddComponent<engine::CanvasGroup>();
    }

    TweenId TransformId() const {
        return TweenId(engine::Ref<engine::Transform>(&object->transform()));
    }
    TweenId ImageId() const { return TweenId(engine::Ref<engine::Image>(image)); }

    engine::Ref<engine::GameObject> object;
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(ObsoleteTweenPresetsTest, OnlyShowNamesItsTweensAndByTheTransform) {
    struct Case {
        const char* name;
        std::function<void(engine::Image&)> start;
        // How many tweens carry the transform as their id: two for show, one moving and one
        // fading, and none for the presets that leave their tweens unnamed.
        int killedByTransform;
    };
    const Case cases[] = {
        {"show",
         [](engine::Image& i) {
             Obsolete::TweenPresets::TweenShow(i, {0.0f, -20.0f, 0.0f}, 0.3f);
         },
         2},
        {"hide",
         [](engine::Image& i) {
             Obsolete::TweenPresets::TweenHide(i, {0.0f, 20.0f, 0.0f}, 0.3f);
         },
         0},
        {"show from",
         [](engine::Image& i) {
             Obsolete::TweenPresets::TweenShowFrom(i, {0.0f, -20.0f, 0.0f}, 0.3f);
         },
         0},
        {"shade", [](engine::Image& i) { Obsolete::TweenPresets::TweenShade(i, 0.3f); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start(*image);
        // Asked first and expected to find nothing, so it takes no tween away from the count by
        // transform that follows.
        EXPECT_EQ(engine::Tweens::Kill(ImageId()), 0);
        EXPECT_EQ(engine::Tweens::Kill(TransformId()), c.killedByTransform);
        // Unnamed tweens still die with their element.
        engine::Tweens::KillTarget(engine::Ref<engine::Object>(&object->transform()));
        // A killed tween leaves the element where it stood, so position and scale are put back
        // before the next case starts from them.
        object->transform().SetLocalPosition(Vector3::zero());
        object->transform().SetLocalScale(Vector3::one());
    }
}

TEST_F(ObsoleteTweenPresetsTest, TimingMatchesTheCurrentPresets) {
    engine::Ref<engine::GameObject> current = engine::GameObject::Create("current");
    engine::CanvasGroup& currentGroup = current->AddComponent<engine::CanvasGroup>();
    // Both presets get the same start point, duration, easing and delay, so any difference comes
    // from the presets themselves.
    Obsolete::TweenPresets::TweenShowFrom(*group, {0.0f, -40.0f, 0.0f}, 0.4f,
                                          engine::Ease::OutCubic, 0.1f);
    Extensions::TweenPresets::TweenShowFrom(currentGroup, {0.0f, -40.0f, 0.0f}, 0.4f,
                                            engine::Ease::OutCubic, 0.1f);
    // A delay of 0.1 and a duration of 0.4 fill five frames of 0.1. The sixth leaves room for
    // rounding in the summed frame times.
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        engine::Engine::Step(0.1);
        EXPECT_FLOAT_EQ(group->alpha(), currentGroup.alpha());
        EXPECT_TRUE(
            Near(object->transform().localPosition(), current->transform().localPosition()));
        EXPECT_TRUE(Near(object->transform().localScale(), current->transform().localScale()));
    }
    // The loop only shows that the two agree; this shows that they also arrived instead of
    // standing still together.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
}  // namespace PlexaTools::test
