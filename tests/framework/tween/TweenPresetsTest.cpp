/*
 * Checks the current tween presets on the three kinds of UI element they accept: graphics, canvas
 * groups and framework controls. An element wrapper hides the differences, so one test body can
 * start a preset through the right overload and then read position, scale, alpha and tween id the
 * same way for each kind. Tests start a preset, check the state right at the call, step frames of
 * 0.1 seconds and check again. Further tests cover transforms, shadows, time scale, destroyed
 * targets and a control that is not a component.
 */
#include "framework/tween/TweenPresets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "tests/engine/EngineFixture.h"
#include "tests/framework/tween/TweenPresetsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace PlexaTools::test {
namespace {

using engine::Ease;
using engine::TweenId;
using engine::Vector3;
using engine::test::Near;
using Extensions::TweenPresets;

constexpr float Tolerance = PresetTolerance;

/// A framework control: its alpha is its canvas group's.
class Control : public engine::Behaviour, public UI::IPlexaUi {
public:
    float alpha() const override { return group().alpha(); }
    void SetAlpha(float value) override { group().SetAlpha(value); }
    // Qualified with the component base on purpose: a plain call to transform() would find this
    // override and recurse without end.
    engine::Transform& transform() const override { return Component::transform(); }

private:
    // Looked up at each use and dereferenced directly, so the object must carry a canvas group
    // before alpha is read or set. MakeElement adds one for every control.
    engine::CanvasGroup& group() const { return *GetComponent<engine::CanvasGroup>(); }
};

/// Not a component, so its tweens could not be named.
class LooseControl : public UI::IPlexaUi {
public:
    // Keeps a pointer to the transform, so the object that owns it must outlive this control.
    explicit LooseControl(engine::Transform& transform) : transform_(&transform) {}
    float alpha() const override { return 1.0f; }
    void SetAlpha(float) override {}
    engine::Transform& transform() const override { return *transform_; }

private:
    engine::Transform* transform_;
};

enum class Kind { Graphic, Group, Control };

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Graphic:
            return "graphic";
        case Kind::Group:
            return "canvas group";
        case Kind::Control:
            return "control";
    }
    return "";
}

// The tests loop over this list, so a new kind is covered only once it is added here as well as to
// the switches.
constexpr Kind AllKinds[] = {Kind::Graphic, Kind::Group, Kind::Control};

/// One animated UI element of a kind, at the local position P and scale S given.
struct Element {
    Kind kind = Kind::Graphic;
    engine::Ref<engine::GameObject> object;
    // Only the pointer matching the kind is set. For a control, `group` stays null although its
    // object has a canvas group, so alpha has to be read through the control.
    engine::Image* graphic = nullptr;
    engine::CanvasGroup* group = nullptr;
    Control* control = nullptr;

    engine::Transform& transform() const { return object->transform(); }
    Vector3 position() const { return transform().localPosition(); }
    Vector3 scale() const { return transform().localScale(); }
    float alpha() const {
        return kind == Kind::Graphic ? graphic->color().a
                                     : (kind == Kind::Group ? group->alpha() : control->alpha());
    }
    // The object the presets name the tweens by.
    TweenId id() const {
        // Each case builds the id from the component itself, never from its transform; the kill
        // test depends on that difference.
        switch (kind) {
            case Kind::Graphic:
                return TweenId(engine::Ref<engine::Image>(graphic));
            case Kind::Group:
                return TweenId(engine::Ref<engine::CanvasGroup>(group));
            case Kind::Control:
                return TweenId(engine::Ref<Control>(control));
        }
        return {};
    }
    // Runs `preset` on the element as its kind's overload.
    template <class Preset>
    auto Apply(Preset&& preset) {
        // The return type is deduced, so the preset must return the same type for all three kinds.
        switch (kind) {
            case Kind::Graphic:
                return preset(*graphic);
            case Kind::Group:
                return preset(*group);
            case Kind::Control:
                break;
        }
        // The cast hands the preset the interface type, so the overload for framework controls is
        // the one that is tested. It stands after the switch so that every path returns a value.
        return preset(static_cast<UI::IPlexaUi&>(*control));
    }
};

Element MakeElement(Kind kind, Vector3 position = {}, Vector3 scale = Vector3::one()) {
    Element element;
    element.kind = kind;
    element.object = engine::GameObject::Create(NameOf(kind));
    switch (kind) {
        case Kind::Graphic:
            element.graphic = &element.object->AddComponent<engine::Image>();
            break;
        case Kind::Group:
            element.group = &element.object->AddComponent<engine::CanvasGroup>();
            break;
        case Kind::Control:
            element.object->AddComponent<engine::CanvasGroup>();
            element.control = &element.object->AddComponent<Control>();
            break;
    }
    // Position and scale are set before any preset runs, because the presets take the element's
    // place and size at the call as its resting state.
    element.transform().SetLocalPosition(position);
    element.transform().SetLocalScale(scale);
    return element;
}

TEST_F(TweenPresetsTest, ShowStartsAtTheShiftInvisibleAndArrivesAfterDelayAndDuration) {
    for (const Kind kind : AllKinds) {
        SCOPED_TRACE(NameOf(kind));
        // A fresh engine run for each kind, so no element or tween of the kind before is still
        // there.
        Relaunch();
        Element element = MakeElement(kind);
        const auto [move, fade] = element.Apply([](auto& target) {
            return TweenPresets::TweenShow(target, {0.0f, -100.0f, 0.0f}, 0.3f, Ease::Linear, 0.2f);
        });
        // Checked before any frame has run: the preset itself moves and hides the element, so it
        // does not flash at its resting place during the delay.
        EXPECT_TRUE(Near(element.position(), {0.0f, -100.0f, 0.0f}));
        EXPECT_FLOAT_EQ(element.alpha(), 0.0f);

        Steps(2);  // the delay
        EXPECT_TRUE(Near(element.position(), {0.0f, -100.0f, 0.0f}));
        EXPECT_FLOAT_EQ(element.alpha(), 0.0f);
        // The first of three moving frames, a third of the way with linear easing: y goes from
        // -100 to about -66.7 and alpha to 1/3.
        Steps(1);
        EXPECT_TRUE(Near(element.position(), {0.0f, -100.0f + 100.0f / 3.0f, 0.0f}, 1e-3f));
        EXPECT_NEAR(element.alpha(), 1.0f / 3.0f, Tolerance);
        // Delay and duration add up to 0.5 seconds, which is these five frames in all.
        Steps(2);
        EXPECT_TRUE(Near(element.position(), Vector3::zero()));
        EXPECT_FLOAT_EQ(element.alpha(), 1.0f);
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(fade.IsActive());
    }
}

TEST_F(TweenPresetsTest, PairsAnswerToAKillByTheTargetNotItsTransform) {
    for (const Kind kind : AllKinds) {
        SCOPED_TRACE(NameOf(kind));
        Relaunch();
        Element element = MakeElement(kind);
        element.Apply([](auto& target) {
            return TweenPresets::TweenShow(target, {0.0f, -100.0f, 0.0f}, 0.3f);
        });
        // Started on top of the first pair without ending it, so both pairs run at once and the
        // kill by the target finds four tweens.
        element.Apply([](auto& target) { return TweenPresets::TweenShowDrop(target, 0.3f); });
        EXPECT_EQ(
            engine::Tweens::Kill(TweenId(engine::Ref<engine::Transform>(&element.transform()))), 0);
        EXPECT_EQ(engine::Tweens::Kill(element.id()), 4);
    }
}

TEST_F(TweenPresetsTest, HideKilledHalfwayStaysAndCompletedGoesBackInvisible) {
    for (const Kind kind : AllKinds) {
        SCOPED_TRACE(NameOf(kind));
        Relaunch();
        const Vector3 rest{10.0f, 0.0f, 0.0f};
        Element element = MakeElement(kind, rest);
        element.Apply([](auto& target) {
            return TweenPresets::TweenHide(target, {0.0f, 50.0f, 0.0f}, 0.4f);
        });
        // Two of four frames, so the element is halfway: y at 25 and alpha at 0.5.
        Steps(2);
        EXPECT_TRUE(Near(element.position(), {10.0f, 25.0f, 0.0f}, 1e-3f));
        EXPECT_NEAR(element.alpha(), 0.5f, Tolerance);
        EXPECT_EQ(engine::Tweens::Kill(element.id()), 2);
        // More frames than the tweens had left. Standing still shows that a kill neither finishes
        // the move nor puts the element back.
        Steps(3);
        EXPECT_TRUE(Near(element.position(), {10.0f, 25.0f, 0.0f}, 1e-3f));
        EXPECT_NEAR(element.alpha(), 0.5f, Tolerance);

        // The kill left the element at y 25, and the second hide would take that as its resting
        // place. Alpha is not reset, so this fade starts from 0.5.
        element.transform().SetLocalPosition(rest);
        const auto [move, fade] = element.Apply([](auto& target) {
            return TweenPresets::TweenHide(target, {0.0f, 50.0f, 0.0f}, 0.4f);
        });
        // A completion callback of the caller's must not cost the put-back.
        bool completed = false;
        // The flag is captured by reference and set while the frames below are stepped, so it has
        // to outlive the tween's completion.
        move.OnComplete([&] { completed = true; });
        Steps(4);
        EXPECT_TRUE(completed);
        // A finished hide is back at its resting place, only invisible, so a later show starts
        // from the right position.
        EXPECT_TRUE(Near(element.position(), rest));
        EXPECT_FLOAT_EQ(element.alpha(), 0.0f);
    }
}

TEST_F(TweenPresetsTest, ScaleAndFadePresetsEndStates) {
    struct Case {
        const char* name;
        std::function<void(Element&)> start;
        // Scale and alpha right after the call, before the first frame. Presets that show an
        // element jump to their start values at once, while those that hide it begin from what is
        // there.
        Vector3 scaleAtCall;
        float alphaAtCall;
        Vector3 endScale;
        float endAlpha;
    };
    // Every element rests at scale 2 with alpha 1 before the call.
    const Case cases[] = {
        {"shade goes back to its scale",
         [](Element& e) { e.Apply([](auto& t) { return TweenPresets::TweenShade(t, 0.4f); }); },
         Uniform(2.0f), 1.0f, Uniform(2.0f), 0.0f},
        {"hide bounce stays small",
         [](Element& e) {
             e.Apply([](auto& t) { return TweenPresets::TweenHideBounce(t, 0.4f); });
         },
         Uniform(2.0f), 1.0f, Uniform(0.1f), 0.0f},
        {"drop in lands on scale one",
         [](Element& e) { e.Apply([](auto& t) { return TweenPresets::TweenShowDrop(t, 0.4f); }); },
         Uniform(1.2f), 0.0f, Uniform(1.0f), 1.0f},
        {"bounce in returns to its scale",
         [](Element& e) {
             e.Apply([](auto& t) { return TweenPresets::TweenShowBounce(t, 0.4f); });
         },
         Uniform(0.1f), 0.0f, Uniform(2.0f), 1.0f},
        {"show from a point grows back to its scale",
         [](Element& e) {
             e.Apply([](auto& t) {
                 return TweenPresets::TweenShowFrom(t, {0.0f, -30.0f, 0.0f}, 0.4f);
             });
         },
         Uniform(0.1f), 0.0f, Uniform(2.0f), 1.0f},
    };
    // The resting scale of 2 tells two endings apart: a preset that returns to the element's own
    // scale ends at 2, while the drop always lands on 1. With a resting scale of 1 both would look
    // the same.
    for (const Case& c : cases) {
        for (const Kind kind : AllKinds) {
            SCOPED_TRACE(std::string(c.name) + ", " + NameOf(kind));
            Relaunch();
            Element element = MakeElement(kind, {}, Uniform(2.0f));
            c.start(element);
            EXPECT_TRUE(Near(element.scale(), c.scaleAtCall));
            EXPECT_FLOAT_EQ(element.alpha(), c.alphaAtCall);
            // The presets last 0.4 seconds, or four frames; the fifth allows for rounding in the
            // summed frame times.
            Steps(5);
            EXPECT_TRUE(Near(element.scale(), c.endScale));
            EXPECT_FLOAT_EQ(element.alpha(), c.endAlpha);
            // Matters most for the show from a point, which starts at y -30 and has to travel back
            // to the resting position.
            EXPECT_TRUE(Near(element.position(), Vector3::zero()));
            EXPECT_FALSE(engine::Tweens::IsTweening(element.id()));
        }
    }
}

TEST_F(TweenPresetsTest, ShadeCompletedEarlyStillRestoresTheScale) {
    Element element = MakeElement(Kind::Graphic, {}, Uniform(2.0f));
    TweenPresets::TweenShade(*element.graphic, 1.0f);
    // Only 0.2 of 1.0 seconds, so the tween is completed from the middle of its shrinking.
    Steps(2);
    // On its way to the absolute 1.5.
    EXPECT_LT(element.scale().x, 2.0f);
    // Both tweens, the scale and the fade, answer to the graphic's id. Completing them must run
    // the step that restores the scale, just as reaching the end would.
    EXPECT_EQ(engine::Tweens::Complete(element.id()), 2);
    EXPECT_TRUE(Near(element.scale(), Uniform(2.0f)));
    EXPECT_FLOAT_EQ(element.alpha(), 0.0f);
}

TEST_F(TweenPresetsTest, ShowFromOnATransformHasNoIdAndNoFade) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("coin");
    engine::Transform& transform = object->transform();
    transform.SetLocalPosition({5.0f, 5.0f, 0.0f});
    // The vector is the local point to start from, not a shift: with (0, 0, 0) the object starts
    // at the origin and travels to its resting (5, 5, 0). A shift of zero would have left it at
    // (5, 5, 0).
    const auto [move, scale] = TweenPresets::TweenShowFrom(transform, {0.0f, 0.0f, 0.0f}, 0.2f);
    EXPECT_TRUE(Near(transform.localPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(transform.localScale(), Uniform(0.1f)));
    // Finds nothing to kill, so the two handles returned by the preset are the way to reach these
    // tweens. The checks below confirm that they still run.
    EXPECT_EQ(engine::Tweens::Kill(TweenId(engine::Ref<engine::Transform>(&transform))), 0);
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(scale.IsActive());
    Steps(2);
    EXPECT_TRUE(Near(transform.localPosition(), {5.0f, 5.0f, 0.0f}));
    EXPECT_TRUE(Near(transform.localScale(), Vector3::one()));
}

TEST_F(TweenPresetsTest, FadesOfAShadowAndAControl) {
    Element element = MakeElement(Kind::Control);
    engine::Shadow& shadow = element.object->AddComponent<engine::Shadow>();
    shadow.SetEffectColor({0.2f, 0.3f, 0.4f, 1.0f});
    TweenPresets::TweenFade(shadow, 0.25f, 0.2f);
    TweenPresets::TweenFade(*element.control, 0.5f, 0.2f);
    EXPECT_EQ(engine::Tweens::IsTweening(TweenId(engine::Ref<engine::Shadow>(&shadow))), true);
    Steps(2);
    EXPECT_FLOAT_EQ(shadow.effectColor().a, 0.25f);
    // A fade touches alpha only, so the blue of the shadow colour must come through unchanged.
    EXPECT_FLOAT_EQ(shadow.effectColor().b, 0.4f);
    EXPECT_FLOAT_EQ(element.alpha(), 0.5f);
}

TEST_F(TweenPresetsTest, PresetsFollowTheGameTimeScale) {
    Element element = MakeElement(Kind::Group);
    // Game time stands still, so the ten frames below pass without the fade moving from its start.
    engine::Time::SetTimeScale(0.0f);
    TweenPresets::TweenShow(*element.group, {0.0f, -10.0f, 0.0f}, 0.2f);
    Steps(10);
    EXPECT_FLOAT_EQ(element.alpha(), 0.0f);
    engine::Time::SetTimeScale(0.5f);
    // At half speed two frames of 0.1 bring 0.1 seconds of game time, half of the 0.2 second
    // duration, so alpha is 0.5. The next two frames finish it.
    Steps(2);
    EXPECT_NEAR(element.alpha(), 0.5f, Tolerance);
    Steps(2);
    EXPECT_FLOAT_EQ(element.alpha(), 1.0f);
}

TEST_F(TweenPresetsTest, DestroyedTargetStopsItsTweens) {
    Element element = MakeElement(Kind::Graphic);
    const auto [move, fade] = TweenPresets::TweenShow(*element.graphic, {0.0f, 5.0f, 0.0f}, 1.0f);
    Steps(2);
    // Just 0.2 of the 1.0 seconds have passed, and 0.4 by the end of the test, so the tweens can
    // only have stopped because their target is gone. The element's component pointers must not be
    // used from here on.
    engine::Destroy(element.object);
    Steps(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenPresetsTest, ControlThatIsNoComponentIsAProgrammingError) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("loose");
    LooseControl loose(object->transform());
    // A tween is named by the target component, and this control has none to offer, so the preset
    // throws instead of starting a tween that could not be killed by its target.
    EXPECT_THROW(TweenPresets::TweenFade(loose, 0.0f, 0.1f), engine::UsageError);
}

}  // namespace
}  // namespace PlexaTools::test
