/*
 * Declares a class of static functions only, so there is no object to create and no order of calls
 * to respect. Overloads are picked by the kind of target: loose alpha callables with a transform,
 * a graphic, a canvas group or a control. The callable and result types are aliases of the current
 * class's own, so results can be stored and passed on as the same types. The deprecated attribute
 * sits on each overload, so a use of any of them draws a compiler warning that names the
 * replacement.
 */
#pragma once

#include "framework/tween/TweenPresets.h"
#include "framework/ui/IPlexaUi.h"

#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
// Forward declarations are enough because these types appear here only as references; the source
// file includes the full definitions it needs to call them.
class CanvasGroup;
class Graphic;
class Transform;
}  // namespace engine

namespace PlexaTools::Obsolete {

/// The first presets, with the timing of the current ones but other ids: TweenShow names its
/// tweens by the target's transform, the others give none. Kept for old call sites; nothing in
/// the game calls it.
class TweenPresets {
public:
    using AlphaGetter = Extensions::TweenPresets::AlphaGetter;
    using AlphaSetter = Extensions::TweenPresets::AlphaSetter;
    using TweenPair = Extensions::TweenPresets::TweenPair;
    using TweenTriple = Extensions::TweenPresets::TweenTriple;

    // Moving a call to the current class also means changing how its tweens are stopped, since the
    // id no longer comes from the transform. The current getter form takes the id as an argument
    // after the transform, which this one lacks.
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenShow(AlphaGetter getAlpha, AlphaSetter setAlpha, engine::Transform& transform,
              engine::Vector3 shift, float duration, engine::Ease ease = engine::Ease::Linear,
              float delay = 0.0f);
    // A class deriving from both engine::Graphic and the control interface would match two
    // overloads equally well; such a call needs a cast to choose one.
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenShow(engine::Graphic& graphic, engine::Vector3 shift, float duration,
              engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenShow(engine::CanvasGroup& group, engine::Vector3 shift, float duration,
              engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    // The control must also be an engine object. The signature cannot express this, so a wrong one
    // is found at run time by a thrown UsageError.
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenShow(UI::IPlexaUi& control, engine::Vector3 shift, float duration,
              engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);

    // The defaults for ease and delay exist only in these declarations. Arguments are matched by
    // position, so a call that sets a delay must spell out the ease as well.
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenHide(AlphaGetter getAlpha, AlphaSetter setAlpha, engine::Transform& transform,
              engine::Vector3 shift, float duration, engine::Ease ease = engine::Ease::Linear,
              float delay = 0.0f);
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenHide(engine::Graphic& graphic, engine::Vector3 shift, float duration,
              engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenHide(engine::CanvasGroup& group, engine::Vector3 shift, float duration,
              engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenHide(UI::IPlexaUi& control, engine::Vector3 shift, float duration,
              engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);

    // Gives a TweenTriple, not a TweenPair, so its result cannot be kept in a variable meant for
    // TweenShow.
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenTriple
    TweenShowFrom(AlphaGetter getAlpha, AlphaSetter setAlpha, engine::Transform& transform,
                  engine::Vector3 position, float duration,
                  engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenTriple
    TweenShowFrom(engine::Graphic& graphic, engine::Vector3 position, float duration,
                  engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenTriple
    TweenShowFrom(engine::CanvasGroup& group, engine::Vector3 position, float duration,
                  engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    // Carries the same run-time condition as the other control overloads: the object behind the
    // interface has to be an engine component.
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenTriple
    TweenShowFrom(UI::IPlexaUi& control, engine::Vector3 position, float duration,
                  engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);

    // Takes no ease, unlike the other families, so the third number from the end is the duration.
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenShade(AlphaGetter getAlpha, AlphaSetter setAlpha, engine::Transform& transform,
               float duration, float scaleTo = 1.5f, float delay = 0.0f);
    // TweenShade(graphic, 0.3f, 2.0f) means a duration of 0.3, a scale of 2 and no delay. To set
    // only a delay, the scale has to be written out too, for instance as 1.5f to keep the default.
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenShade(engine::Graphic& graphic, float duration, float scaleTo = 1.5f, float delay = 0.0f);
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenShade(engine::CanvasGroup& group, float duration, float scaleTo = 1.5f,
               float delay = 0.0f);
    [[deprecated(
        "Use PlexaTools::Extensions::TweenPresets; its tweens are killed through the component "
        "that started them, not through its transform.")]] static TweenPair
    TweenShade(UI::IPlexaUi& control, float duration, float scaleTo = 1.5f, float delay = 0.0f);
};

}  // namespace PlexaTools::Obsolete
