/*
 * Builds the tweens that show, hide, bounce, drop or shade a UI element, plus plain alpha fades.
 * The overloads for a graphic, canvas group or control look up an alpha getter and setter, a
 * transform and an id, and forward them to the overload that takes these parts, where the
 * animation is put together. Where an element must return to the position or scale it had, that
 * value is read before the start state is written. Nothing is kept here between calls, so the
 * caller holds the returned handles and can stop one through TryKill.
 */
#include "framework/tween/TweenPresets.h"

#include "framework/tween/detail/TargetAlpha.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"

#include <utility>

// The element presets on graphics, canvas groups and controls; the transform presets are in
// TweenPresetsTransform.cpp.

namespace PlexaTools::Extensions {
namespace {

using engine::Ease;
using engine::TweenId;
using engine::TweenRef;
using engine::Vector3;

// An absolute scale, not a factor: an element resting at scale 2 also starts TweenShowFrom at 0.1,
// not at 0.2. TweenHideBounce ends at the same value.
constexpr float HiddenScale = 0.1f;

// Applies the settings the presets share. The results of the setters are dropped and the same
// handle is returned, which relies on TweenRef referring to a tween rather than holding the
// settings itself.
TweenRef Timed(TweenRef tween, Ease ease, float delay, const TweenId& id) {
    tween.SetEase(ease).SetDelay(delay);
    // An empty id is skipped, so a caller without one can pass {} and the tween gets no id here.
    if (!id.empty()) {
        tween.SetId(id);
    }
    return tween;
}

// The alpha tween dies with the element's transform as the move and scale tweens do.
TweenRef AlphaTo(TweenPresets::AlphaGetter getAlpha, TweenPresets::AlphaSetter setAlpha,
                 engine::Transform& transform, float end, float duration) {
    // Only the end value is given and the start comes from getAlpha, so a preset that must begin
    // at 0 has to write that through setAlpha before it calls this.
    return engine::Tween::To<float>(std::move(getAlpha), std::move(setAlpha), end, duration)
        .SetTarget(engine::Ref<engine::Object>(transform));
}

// All three axes get the same value, so an element with uneven scale, say (2, 1, 1), loses its
// proportions while a preset holds it at this scale.
Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

}  // namespace

// Show

TweenPresets::TweenPair TweenPresets::TweenShow(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                                engine::Transform& transform, const TweenId& id,
                                                Vector3 shift, float duration, Ease ease,
                                                float delay) {
    // Must be read before the shift, because it is where the move ends. With the element at (10,
    // 0, 0) and a shift of (0, -50, 0), it jumps to (10, -50, 0) and travels back to (10, 0, 0).
    // Whatever position the element has at the call counts as its rest.
    const Vector3 restPosition = transform.localPosition();
    transform.SetLocalPosition(restPosition + shift);
    const TweenRef move =
        Timed(engine::Tween::MoveLocal(transform, restPosition, duration), ease, delay, id);
    // Has to come before the fade is built: std::move below hands the setter to the tween, and a
    // moved-from std::function can no longer be relied on to hold a target.
    setAlpha(0.0f);
    const TweenRef fade =
        Timed(AlphaTo(std::move(getAlpha), std::move(setAlpha), transform, 1.0f, duration), ease,
              delay, id);
    return {move, fade};
}

// Each typed overload follows this pattern: the local getter and setter pair is moved into the
// general overload, and the target itself supplies the transform and the id.
TweenPresets::TweenPair TweenPresets::TweenShow(engine::Graphic& graphic, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(graphic);
    return TweenShow(std::move(alpha.get), std::move(alpha.set), graphic.transform(),
                     detail::IdOf(graphic), shift, duration, ease, delay);
}

TweenPresets::TweenPair TweenPresets::TweenShow(engine::CanvasGroup& group, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(group);
    return TweenShow(std::move(alpha.get), std::move(alpha.set), group.transform(),
                     detail::IdOf(group), shift, duration, ease, delay);
}

// A control gives its own transform, but the id is taken from the engine object that ControlObject
// finds behind the interface, the same object TweenFade uses for controls.
TweenPresets::TweenPair TweenPresets::TweenShow(UI::IPlexaUi& control, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(control);
    return TweenShow(std::move(alpha.get), std::move(alpha.set), control.transform(),
                     detail::IdOf(detail::ControlObject(control)), shift, duration, ease, delay);
}

// Hide

TweenPresets::TweenPair TweenPresets::TweenHide(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                                engine::Transform& transform, const TweenId& id,
                                                Vector3 shift, float duration, Ease ease,
                                                float delay) {
    // Needed twice: as the base of the move's end point and, through the callback's copy, as the
    // place to return to afterwards.
    const Vector3 restPosition = transform.localPosition();
    // The callback runs long after this call has returned, so it holds a weak handle; a captured
    // reference would dangle if the element were destroyed in the meantime.
    const engine::Ref<engine::Transform> target(transform);
    const TweenRef move =
        Timed(engine::Tween::MoveLocal(transform, restPosition + shift, duration), ease, delay, id);
    // A step callback, so it also runs when the move is completed early, and a completion
    // callback added by the caller does not replace it.
    move.OnStepComplete([target, restPosition] {
        // Null once the transform has been destroyed; there is then nothing to put back.
        if (engine::Transform* live = target.get()) {
            // Without this the shift would build up. An element at (0, 0, 0) hidden with a shift
            // of (0, 100, 0) would stay at (0, 100, 0), and the next TweenShow would take that as
            // its rest. The fade has the same duration and delay, so the jump back falls at the
            // end of the fade.
            live->SetLocalPosition(restPosition);
        }
    });
    // Unlike the show presets, no alpha is written first, so an element that is already half
    // transparent fades from there instead of flashing to full.
    const TweenRef fade =
        Timed(AlphaTo(std::move(getAlpha), std::move(setAlpha), transform, 0.0f, duration), ease,
              delay, id);
    return {move, fade};
}

TweenPresets::TweenPair TweenPresets::TweenHide(engine::Graphic& graphic, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(graphic);
    return TweenHide(std::move(alpha.get), std::move(alpha.set), graphic.transform(),
                     detail::IdOf(graphic), shift, duration, ease, delay);
}

// Group and graphic differ only in the AlphaOf overload that supplies the getter and setter; the
// put-back of the position comes with the general overload.
TweenPresets::TweenPair TweenPresets::TweenHide(engine::CanvasGroup& group, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(group);
    return TweenHide(std::move(alpha.get), std::move(alpha.set), group.transform(),
                     detail::IdOf(group), shift, duration, ease, delay);
}

TweenPresets::TweenPair TweenPresets::TweenHide(UI::IPlexaUi& control, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(control);
    return TweenHide(std::move(alpha.get), std::move(alpha.set), control.transform(),
                     detail::IdOf(detail::ControlObject(control)), shift, duration, ease, delay);
}

// Show from a point

TweenPresets::TweenTriple TweenPresets::TweenShowFrom(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                                      engine::Transform& transform,
                                                      const TweenId& id, Vector3 position,
                                                      float duration, Ease ease, float delay) {
    // Position and scale are both read before either is overwritten, since they are the end values
    // of the move and the scale tween.
    const Vector3 restPosition = transform.localPosition();
    const Vector3 restScale = transform.localScale();
    // The argument is the start point itself, not an offset as in TweenShow: with a rest of (10,
    // 0, 0) and a position of (0, 50, 0) the element starts at (0, 50, 0).
    transform.SetLocalPosition(position);
    const TweenRef move =
        Timed(engine::Tween::MoveLocal(transform, restPosition, duration), ease, delay, id);
    setAlpha(0.0f);
    const TweenRef fade =
        Timed(AlphaTo(std::move(getAlpha), std::move(setAlpha), transform, 1.0f, duration), ease,
              delay, id);
    // Replaces the scale only after restScale was saved. An element resting at (2, 2, 2) drops to
    // 0.1 on each axis now and grows back to 2.
    transform.SetLocalScale(Uniform(HiddenScale));
    const TweenRef scale =
        Timed(engine::Tween::Scale(transform, restScale, duration), ease, delay, id);
    return {move, fade, scale};
}

TweenPresets::TweenTriple TweenPresets::TweenShowFrom(engine::Graphic& graphic, Vector3 position,
                                                      float duration, Ease ease, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(graphic);
    return TweenShowFrom(std::move(alpha.get), std::move(alpha.set), graphic.transform(),
                         detail::IdOf(graphic), position, duration, ease, delay);
}

TweenPresets::TweenTriple TweenPresets::TweenShowFrom(engine::CanvasGroup& group, Vector3 position,
                                                      float duration, Ease ease, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(group);
    return TweenShowFrom(std::move(alpha.get), std::move(alpha.set), group.transform(),
                         detail::IdOf(group), position, duration, ease, delay);
}

TweenPresets::TweenTriple TweenPresets::TweenShowFrom(UI::IPlexaUi& control, Vector3 position,
                                                      float duration, Ease ease, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(control);
    return TweenShowFrom(std::move(alpha.get), std::move(alpha.set), control.transform(),
                         detail::IdOf(detail::ControlObject(control)), position, duration, ease,
                         delay);
}

// A bare transform offers no alpha to animate, so during a delay the element is not hidden but
// waits at the start position, shrunk to 0.1.
TweenPresets::TweenPair TweenPresets::TweenShowFrom(engine::Transform& transform, Vector3 position,
                                                    float duration, Ease ease, float delay) {
    const Vector3 restPosition = transform.localPosition();
    const Vector3 restScale = transform.localScale();
    transform.SetLocalPosition(position);
    // The empty braces make an empty TweenId, for which Timed leaves out SetId.
    const TweenRef move =
        Timed(engine::Tween::MoveLocal(transform, restPosition, duration), ease, delay, {});
    transform.SetLocalScale(Uniform(HiddenScale));
    const TweenRef scale =
        Timed(engine::Tween::Scale(transform, restScale, duration), ease, delay, {});
    return {move, scale};
}

// Bounces in and out

std::pair<TweenRef, engine::Sequence> TweenPresets::TweenShowBounce(
    AlphaGetter getAlpha, AlphaSetter setAlpha, engine::Transform& transform, const TweenId& id,
    float duration, float maxScale, float delay) {
    // As in TweenShow, the setter must be used before it is moved into the fade.
    setAlpha(0.0f);
    const TweenRef fade =
        Timed(AlphaTo(std::move(getAlpha), std::move(setAlpha), transform, 1.0f, duration),
              Ease::OutQuad, delay, id);
    // The 0.5 is the share of the duration spent growing: with a duration of 0.4 the scale rises
    // for 0.2 seconds and then returns. The peak is relative to the resting scale, so a rest of 2
    // with maxScale 1.1 peaks at 2.2.
    const engine::Sequence bounce =
        TweenBounce(transform, HiddenScale, maxScale, duration, 0.5f, delay);
    // TweenBounce takes the delay but no id, and its sequence does not pass through Timed, so the
    // empty check is repeated here.
    if (!id.empty()) {
        bounce.SetId(id);
    }
    return {fade, bounce};
}

std::pair<TweenRef, engine::Sequence> TweenPresets::TweenShowBounce(engine::Graphic& graphic,
                                                                    float duration, float maxScale,
                                                                    float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(graphic);
    return TweenShowBounce(std::move(alpha.get), std::move(alpha.set), graphic.transform(),
                           detail::IdOf(graphic), duration, maxScale, delay);
}

std::pair<TweenRef, engine::Sequence> TweenPresets::TweenShowBounce(engine::CanvasGroup& group,
                                                                    float duration, float maxScale,
                                                                    float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(group);
    return TweenShowBounce(std::move(alpha.get), std::move(alpha.set), group.transform(),
                           detail::IdOf(group), duration, maxScale, delay);
}

std::pair<TweenRef, engine::Sequence> TweenPresets::TweenShowBounce(UI::IPlexaUi& control,
                                                                    float duration, float maxScale,
                                                                    float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(control);
    return TweenShowBounce(std::move(alpha.get), std::move(alpha.set), control.transform(),
                           detail::IdOf(detail::ControlObject(control)), duration, maxScale, delay);
}

// Nothing is put back, so the element stays at alpha 0 and scale 0.1. A preset that returns to the
// scale found at the call, such as TweenShowFrom, would then come back to 0.1, while TweenShowDrop
// ends at 1 whatever it finds.
TweenPresets::TweenPair TweenPresets::TweenHideBounce(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                                      engine::Transform& transform,
                                                      const TweenId& id, float duration,
                                                      float /*maxScale*/, float delay) {
    // InExpo changes little at first and most near the end, so the element stays visible while it
    // shrinks.
    const TweenRef fade =
        Timed(AlphaTo(std::move(getAlpha), std::move(setAlpha), transform, 0.0f, duration),
              Ease::InExpo, delay, id);
    // InBack first swings a little away from its target, so an element at scale 1 grows slightly
    // before it collapses to 0.1.
    const TweenRef scale = Timed(engine::Tween::Scale(transform, Uniform(HiddenScale), duration),
                                 Ease::InBack, delay, id);
    return {fade, scale};
}

TweenPresets::TweenPair TweenPresets::TweenHideBounce(engine::Graphic& graphic, float duration,
                                                      float maxScale, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(graphic);
    return TweenHideBounce(std::move(alpha.get), std::move(alpha.set), graphic.transform(),
                           detail::IdOf(graphic), duration, maxScale, delay);
}

TweenPresets::TweenPair TweenPresets::TweenHideBounce(engine::CanvasGroup& group, float duration,
                                                      float maxScale, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(group);
    return TweenHideBounce(std::move(alpha.get), std::move(alpha.set), group.transform(),
                           detail::IdOf(group), duration, maxScale, delay);
}

TweenPresets::TweenPair TweenPresets::TweenHideBounce(UI::IPlexaUi& control, float duration,
                                                      float maxScale, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(control);
    return TweenHideBounce(std::move(alpha.get), std::move(alpha.set), control.transform(),
                           detail::IdOf(detail::ControlObject(control)), duration, maxScale, delay);
}

// Drop in and shade away

TweenPresets::TweenPair TweenPresets::TweenShowDrop(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                                    engine::Transform& transform, const TweenId& id,
                                                    float duration, float scaleFrom, float delay) {
    // The previous scale is overwritten without being saved, as the tween below ends at one on
    // every axis. An element that rested at scale 2 is therefore at 1 after the drop.
    transform.SetLocalScale(Uniform(scaleFrom));
    const TweenRef scale = Timed(engine::Tween::Scale(transform, Vector3::one(), duration),
                                 Ease::OutBounce, delay, id);
    setAlpha(0.0f);
    const TweenRef fade =
        Timed(AlphaTo(std::move(getAlpha), std::move(setAlpha), transform, 1.0f, duration),
              Ease::OutCubic, delay, id);
    // Scale comes first here and in TweenShade, but second in TweenHideBounce. All three return a
    // TweenPair, so the compiler will not notice when a caller mixes the two up.
    return {scale, fade};
}

TweenPresets::TweenPair TweenPresets::TweenShowDrop(engine::Graphic& graphic, float duration,
                                                    float scaleFrom, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(graphic);
    return TweenShowDrop(std::move(alpha.get), std::move(alpha.set), graphic.transform(),
                         detail::IdOf(graphic), duration, scaleFrom, delay);
}

TweenPresets::TweenPair TweenPresets::TweenShowDrop(engine::CanvasGroup& group, float duration,
                                                    float scaleFrom, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(group);
    return TweenShowDrop(std::move(alpha.get), std::move(alpha.set), group.transform(),
                         detail::IdOf(group), duration, scaleFrom, delay);
}

TweenPresets::TweenPair TweenPresets::TweenShowDrop(UI::IPlexaUi& control, float duration,
                                                    float scaleFrom, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(control);
    return TweenShowDrop(std::move(alpha.get), std::move(alpha.set), control.transform(),
                         detail::IdOf(detail::ControlObject(control)), duration, scaleFrom, delay);
}

TweenPresets::TweenPair TweenPresets::TweenShade(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                                 engine::Transform& transform, const TweenId& id,
                                                 float duration, float scaleTo, float delay) {
    // Saved for the callback. With a rest of 1 and scaleTo 1.5 the element swells to 1.5 while
    // fading, then snaps back to 1. As scaleTo is absolute, an element resting at 2 would shrink
    // to 1.5 instead.
    const Vector3 restScale = transform.localScale();
    const engine::Ref<engine::Transform> target(transform);
    const TweenRef scale = Timed(engine::Tween::Scale(transform, Uniform(scaleTo), duration),
                                 Ease::OutQuart, delay, id);
    // As in TweenHide: a step callback leaves the completion callback to the caller.
    scale.OnStepComplete([target, restScale] {
        // The weak handle gives null if the element was destroyed before the step ended.
        if (engine::Transform* live = target.get()) {
            live->SetLocalScale(restScale);
        }
    });
    // Shares duration and delay with the scale tween, so the scale returns to rest as the element
    // reaches alpha 0.
    const TweenRef fade =
        Timed(AlphaTo(std::move(getAlpha), std::move(setAlpha), transform, 0.0f, duration),
              Ease::OutCubic, delay, id);
    return {scale, fade};
}

TweenPresets::TweenPair TweenPresets::TweenShade(engine::Graphic& graphic, float duration,
                                                 float scaleTo, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(graphic);
    return TweenShade(std::move(alpha.get), std::move(alpha.set), graphic.transform(),
                      detail::IdOf(graphic), duration, scaleTo, delay);
}

TweenPresets::TweenPair TweenPresets::TweenShade(engine::CanvasGroup& group, float duration,
                                                 float scaleTo, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(group);
    return TweenShade(std::move(alpha.get), std::move(alpha.set), group.transform(),
                      detail::IdOf(group), duration, scaleTo, delay);
}

// The control's transform is scaled while its alpha pair fades it, and both tweens carry the id of
// the object behind the control.
TweenPresets::TweenPair TweenPresets::TweenShade(UI::IPlexaUi& control, float duration,
                                                 float scaleTo, float delay) {
    detail::TargetAlpha alpha = detail::AlphaOf(control);
    return TweenShade(std::move(alpha.get), std::move(alpha.set), control.transform(),
                      detail::IdOf(detail::ControlObject(control)), duration, scaleTo, delay);
}

// Fades

TweenRef TweenPresets::TweenFade(engine::Shadow& shadow, float endValue, float duration) {
    // Both lambdas copy this weak handle, so they can outlive the call without keeping a reference
    // to the shadow.
    const engine::Ref<engine::Shadow> target(shadow);
    // Id and target are both the shadow itself, not its transform as in AlphaTo. Neither ease nor
    // delay is set here, so the caller can add them on the returned handle.
    return engine::Tween::To<float>(
               [target] {
                   // A destroyed shadow reads as alpha 0, and the setter below then does nothing.
                   const engine::Shadow* live = target.get();
                   return live != nullptr ? live->effectColor().a : 0.0f;
               },
               [target](float alpha) {
                   if (engine::Shadow* live = target.get()) {
                       // The colour is read again at each step and only its alpha replaced, so a
                       // change of red, green or blue made during the fade is kept.
                       engine::Color color = live->effectColor();
                       color.a = alpha;
                       live->SetEffectColor(color);
                   }
               },
               endValue, duration)
        .SetId(detail::IdOf(shadow))
        .SetTarget(engine::Ref<engine::Object>(shadow));
}

TweenRef TweenPresets::TweenFade(UI::IPlexaUi& control, float endValue, float duration) {
    // Serves as both id and target, so the fade is tied to the control's object, whereas the show
    // and hide presets target the transform.
    engine::Object& owner = detail::ControlObject(control);
    detail::TargetAlpha alpha = detail::AlphaOf(control);
    return engine::Tween::To<float>(std::move(alpha.get), std::move(alpha.set), endValue, duration)
        .SetId(detail::IdOf(owner))
        .SetTarget(engine::Ref<engine::Object>(owner));
}

bool TweenPresets::TryKill(TweenRef& tween) {
    // Handle 0 marks a reference that was never set or has been cleared.
    if (tween.handle() == 0) {
        return false;
    }
    // Comes before the reset, which drops the handle. A TweenHide move stopped this way stays at
    // the point it had reached, so the caller has to restore the position.
    tween.Kill(false);
    // A second call on the same reference now returns false. Copies of the reference held
    // elsewhere are not cleared.
    tween = TweenRef();
    // True says that the reference was set, not that the tween was still running.
    return true;
}

}  // namespace PlexaTools::Extensions
