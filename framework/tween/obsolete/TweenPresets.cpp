/*
 * Forwards the old show, hide, show-from and shade presets to the current class and keeps no state
 * of its own. Each family takes either a ready getter and setter with a transform, or a graphic,
 * canvas group or control. The typed forms first build the alpha pair with AlphaOf, then pass it
 * on with the target's transform. What differs from a direct call is the id handed over: the
 * transform's for showing, an empty one elsewhere.
 */
#include "framework/tween/obsolete/TweenPresets.h"

#include "framework/tween/detail/TargetAlpha.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenId.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <utility>

// Each preset runs the current one with the old ids, so the timing can never drift apart.

namespace PlexaTools::Obsolete {
namespace {

using Current = Extensions::TweenPresets;
using engine::Ease;
using engine::Vector3;

// The old TweenShow named its tweens by the transform; the other old presets gave none.
engine::TweenId ShowId(engine::Transform& transform) {
    // The id is made from the transform object itself, so it differs from the id of a graphic,
    // group or control on that transform. Code that looks these tweens up must use the transform.
    return Extensions::detail::IdOf(transform);
}

}  // namespace

// The callables are moved straight through, with no weak handle added around them, so whatever
// they capture has to stay valid as long as the tweens run.
TweenPresets::TweenPair TweenPresets::TweenShow(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                                engine::Transform& transform, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    return Current::TweenShow(std::move(getAlpha), std::move(setAlpha), transform,
                              ShowId(transform), shift, duration, ease, delay);
}

// Goes directly to the current class, not through the getter form above, so a change to that
// overload does not reach the typed ones.
TweenPresets::TweenPair TweenPresets::TweenShow(engine::Graphic& graphic, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    // The pair guards itself against a destroyed graphic. It is used once, which is why both
    // halves can be moved out of it below.
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(graphic);
    return Current::TweenShow(std::move(alpha.get), std::move(alpha.set), graphic.transform(),
                              ShowId(graphic.transform()), shift, duration, ease, delay);
}

TweenPresets::TweenPair TweenPresets::TweenShow(engine::CanvasGroup& group, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(group);
    return Current::TweenShow(std::move(alpha.get), std::move(alpha.set), group.transform(),
                              ShowId(group.transform()), shift, duration, ease, delay);
}

// A control that is not an engine object makes AlphaOf throw UsageError, so the current preset is
// not called and no tween starts.
TweenPresets::TweenPair TweenPresets::TweenShow(UI::IPlexaUi& control, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(control);
    return Current::TweenShow(std::move(alpha.get), std::move(alpha.set), control.transform(),
                              ShowId(control.transform()), shift, duration, ease, delay);
}

// The {} fills the id slot between the transform and the shift, where TweenShow passes ShowId.
// With no id to search by, the returned pair is the caller's way to reach these tweens.
TweenPresets::TweenPair TweenPresets::TweenHide(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                                engine::Transform& transform, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    return Current::TweenHide(std::move(getAlpha), std::move(setAlpha), transform, {}, shift,
                              duration, ease, delay);
}

TweenPresets::TweenPair TweenPresets::TweenHide(engine::Graphic& graphic, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(graphic);
    return Current::TweenHide(std::move(alpha.get), std::move(alpha.set), graphic.transform(), {},
                              shift, duration, ease, delay);
}

// AlphaOf is chosen by the argument's type: a group is faded through its own alpha value, a
// graphic through the alpha of its colour.
TweenPresets::TweenPair TweenPresets::TweenHide(engine::CanvasGroup& group, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(group);
    return Current::TweenHide(std::move(alpha.get), std::move(alpha.set), group.transform(), {},
                              shift, duration, ease, delay);
}

// Two views of one control are used here: AlphaOf reaches its alpha through the interface, and
// transform() supplies what is moved.
TweenPresets::TweenPair TweenPresets::TweenHide(UI::IPlexaUi& control, Vector3 shift,
                                                float duration, Ease ease, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(control);
    return Current::TweenHide(std::move(alpha.get), std::move(alpha.set), control.transform(), {},
                              shift, duration, ease, delay);
}

// Returns three tweens where the show, hide and shade presets return two, so a caller that keeps
// or stops them has one more to handle. The id slot stays empty here too, although this is also a
// way of showing.
TweenPresets::TweenTriple TweenPresets::TweenShowFrom(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                                      engine::Transform& transform,
                                                      Vector3 position, float duration, Ease ease,
                                                      float delay) {
    return Current::TweenShowFrom(std::move(getAlpha), std::move(setAlpha), transform, {}, position,
                                  duration, ease, delay);
}

TweenPresets::TweenTriple TweenPresets::TweenShowFrom(engine::Graphic& graphic, Vector3 position,
                                                      float duration, Ease ease, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(graphic);
    return Current::TweenShowFrom(std::move(alpha.get), std::move(alpha.set), graphic.transform(),
                                  {}, position, duration, ease, delay);
}

// `position` takes the place that `shift` has in TweenShow. Both are Vector3, so the compiler does
// not notice when one is passed for the other.
TweenPresets::TweenTriple TweenPresets::TweenShowFrom(engine::CanvasGroup& group, Vector3 position,
                                                      float duration, Ease ease, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(group);
    return Current::TweenShowFrom(std::move(alpha.get), std::move(alpha.set), group.transform(), {},
                                  position, duration, ease, delay);
}

// Throws UsageError for a control that is not an engine object, before any of the three tweens is
// created.
TweenPresets::TweenTriple TweenPresets::TweenShowFrom(UI::IPlexaUi& control, Vector3 position,
                                                      float duration, Ease ease, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(control);
    return Current::TweenShowFrom(std::move(alpha.get), std::move(alpha.set), control.transform(),
                                  {}, position, duration, ease, delay);
}

// There is no ease to choose here. duration, scaleTo and delay are all floats in a row, so a
// swapped pair still compiles; keep this order when forwarding.
TweenPresets::TweenPair TweenPresets::TweenShade(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                                 engine::Transform& transform, float duration,
                                                 float scaleTo, float delay) {
    return Current::TweenShade(std::move(getAlpha), std::move(setAlpha), transform, {}, duration,
                               scaleTo, delay);
}

TweenPresets::TweenPair TweenPresets::TweenShade(engine::Graphic& graphic, float duration,
                                                 float scaleTo, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(graphic);
    return Current::TweenShade(std::move(alpha.get), std::move(alpha.set), graphic.transform(), {},
                               duration, scaleTo, delay);
}

// The transform comes from the group, so the scaling acts on the group's own object while the
// alpha goes through the group.
TweenPresets::TweenPair TweenPresets::TweenShade(engine::CanvasGroup& group, float duration,
                                                 float scaleTo, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(group);
    return Current::TweenShade(std::move(alpha.get), std::move(alpha.set), group.transform(), {},
                               duration, scaleTo, delay);
}

// As in the other control forms, AlphaOf must succeed first; its UsageError passes through to the
// caller unhandled.
TweenPresets::TweenPair TweenPresets::TweenShade(UI::IPlexaUi& control, float duration,
                                                 float scaleTo, float delay) {
    Extensions::detail::TargetAlpha alpha = Extensions::detail::AlphaOf(control);
    return Current::TweenShade(std::move(alpha.get), std::move(alpha.set), control.transform(), {},
                               duration, scaleTo, delay);
}

}  // namespace PlexaTools::Obsolete
