/*
 * Builds tweens that bounce, swing, fade or fly a target, or animate one float of a material. Most
 * public presets only choose a target scale or a step maker and hand over to the helpers:
 * BounceSimple for one trip up and back, Endless and Growing for repeated swings laid down by
 * AppendSwing. Sequences leave through Named, while the path and material tweens set their id
 * themselves, so a started tween carries the id of the object passed in.
 */
#include "framework/tween/TweenPresets.h"

#include "framework/tween/detail/TargetAlpha.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

#include <utility>
#include <vector>

// The transform, graphic-loop and material presets of TweenPresets.

namespace PlexaTools::Extensions {
namespace {

using engine::Ease;
using engine::Sequence;
using engine::TweenRef;
using engine::Vector3;

Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

Vector3 Tilt(float degrees) {
    return {0.0f, 0.0f, degrees};
}

Sequence Named(Sequence sequence, engine::Object& owner) {
    sequence.SetId(detail::IdOf(owner));
    return sequence;
}

// One step of a wobble (rotation) or of a pulse (scale), lasting `seconds`.
using StepMaker = TweenRef (*)(engine::Transform&, float amplitude, bool atRest, float seconds);

// The amplitude is an offset from scale 1, not from the transform's own scale: 0.2 gives 1.2 on
// each axis and -0.2 gives 0.8. At rest it is ignored.
TweenRef ScaleStep(engine::Transform& transform, float amplitude, bool atRest, float seconds) {
    return engine::Tween::Scale(transform, Uniform(atRest ? 1.0f : 1.0f + amplitude), seconds);
}

TweenRef TiltStep(engine::Transform& transform, float amplitude, bool atRest, float seconds) {
    return engine::Tween::RotateLocal(transform, Tilt(atRest ? 0.0f : amplitude), seconds);
}

// Out to +amplitude, back to rest, out to -amplitude, back to rest.
void AppendSwing(Sequence& sequence, engine::Transform& transform, StepMaker step, float amplitude,
                 const float (&seconds)[4]) {
    // Easing out towards an extreme and in on the way back makes the motion slowest at the
    // extremes and fastest through rest, like a pendulum.
    sequence.Append(step(transform, amplitude, false, seconds[0]).SetEase(Ease::OutSine));
    sequence.Append(step(transform, 0.0f, true, seconds[1]).SetEase(Ease::InSine));
    sequence.Append(step(transform, -amplitude, false, seconds[2]).SetEase(Ease::OutSine));
    sequence.Append(step(transform, 0.0f, true, seconds[3]).SetEase(Ease::InSine));
}

// `speed` is the length of one quarter-swing in seconds, so a larger value is slower: 0.25 makes a
// full round last 1 second.
Sequence Endless(engine::Transform& transform, StepMaker step, float value, float speed) {
    Sequence sequence = Sequence::Create();
    AppendSwing(sequence, transform, step, value, {speed, speed, speed, speed});
    // Restart joins without a jump for a transform that began at rest, because each round also
    // ends there.
    sequence.SetLoops(-1, engine::LoopType::Restart);
    return Named(sequence, transform);
}

// The amplitude grows from s × value towards value, and the step time from minSpeed towards
// maxSpeed, one quarter-swing at a time.
Sequence Growing(engine::Transform& transform, StepMaker step, float value, float minSpeed,
                 float maxSpeed, int loops, float startingLerp) {
    Sequence sequence = Sequence::Create();
    // Guards the divisions by `loops`; with zero or fewer the caller gets an empty sequence that
    // still carries its id.
    if (loops > 0) {
        const float s = engine::Mathf::Clamp01(startingLerp);
        // Spreads the way from s to 1 over all quarter-swings. With 2 loops and s = 0.5 it is 0.5
        // / 8 = 0.0625, so the eight steps use 0.5, 0.5625 and so on up to 0.9375. The far end is
        // approached, not reached, unless s is 1.
        const float stepLerp = (1.0f - s) / (4.0f * static_cast<float>(loops));
        // Counts quarter-swings across all rounds; reset inside the loop, every round would repeat
        // the same four step times.
        int k = 0;
        for (int i = 0; i < loops; ++i) {
            // Fixed for a whole round, unlike the step time: with 2 loops and s = 0.5 the rounds
            // swing to 0.5 and then 0.75 of `value`.
            const float amplitude =
                value * (s + (1.0f - s) * static_cast<float>(i) / static_cast<float>(loops));
            float seconds[4];
            for (float& duration : seconds) {
                duration =
                    engine::Mathf::Lerp(minSpeed, maxSpeed, s + stepLerp * static_cast<float>(k++));
            }
            AppendSwing(sequence, transform, step, amplitude, seconds);
        }
    }
    return Named(sequence, transform);
}

// Ends at initialScale whatever scale the transform had before. That scale is not applied at the
// start, so a transform standing elsewhere does not return to where it was.
Sequence BounceSimple(engine::Transform& transform, Vector3 maxScale, Vector3 initialScale,
                      float duration, float delay) {
    Sequence sequence = Sequence::Create();
    if (delay > 0.0f) {
        sequence.AppendInterval(delay);
    }
    sequence.Append(engine::Tween::Scale(transform, maxScale, duration * 0.5f));
    sequence.Append(engine::Tween::Scale(transform, initialScale, duration * 0.5f));
    return Named(sequence, transform);
}

}  // namespace

// Bounces

Sequence TweenPresets::TweenBounceSimple(engine::Transform& transform, float maxScale,
                                         float duration, float delay) {
    return BounceSimple(transform, Uniform(maxScale), Vector3::one(), duration, delay);
}

Sequence TweenPresets::TweenBounceSimple(engine::Transform& transform, Vector3 maxScale,
                                         float duration, float delay) {
    return BounceSimple(transform, maxScale, Vector3::one(), duration, delay);
}

Sequence TweenPresets::TweenBounceSimple(engine::Transform& transform, float maxScale,
                                         Vector3 initialScale, float duration, float delay) {
    return BounceSimple(transform, Uniform(maxScale), initialScale, duration, delay);
}

Sequence TweenPresets::TweenBounceSimple(engine::Transform& transform, Vector3 maxScale,
                                         Vector3 initialScale, float duration, float delay) {
    return BounceSimple(transform, maxScale, initialScale, duration, delay);
}

Sequence TweenPresets::TweenBounce(engine::Transform& transform, float minScale, float maxScale,
                                   float duration, float inPart, float delay) {
    // Must be read before the next line overwrites it. The bounce settles here, so the transform
    // needs its proper scale when this is called.
    const Vector3 restScale = transform.localScale();
    // Takes effect at once, so minScale already shows during the delay.
    transform.SetLocalScale(Uniform(minScale));
    Sequence sequence = Sequence::Create();
    if (delay > 0.0f) {
        sequence.AppendInterval(delay);
    }
    // minScale is absolute but maxScale multiplies the rest scale: rest 2, minScale 0.5 and
    // maxScale 1.2 give 0.5, 2.4, 2. inPart is the rise's share of the duration and belongs
    // between 0 and 1, or one step gets a negative length.
    sequence.Append(engine::Tween::Scale(transform, restScale * maxScale, duration * inPart)
                        .SetEase(Ease::InQuad));
    sequence.Append(engine::Tween::Scale(transform, restScale, duration * (1.0f - inPart))
                        .SetEase(Ease::OutBack));
    return Named(sequence, transform);
}

// Endless and growing loops

Sequence TweenPresets::TweenBounceInfinite(engine::Transform& transform, float value, float speed) {
    return Endless(transform, ScaleStep, value, speed);
}

Sequence TweenPresets::TweenShakeInfinite(engine::Transform& transform, float value, float speed) {
    return Endless(transform, TiltStep, value, speed);
}

Sequence TweenPresets::TweenFadeInfinite(engine::Graphic& graphic, float speed) {
    detail::TargetAlpha alpha = detail::AlphaOf(graphic);
    const engine::Ref<engine::Object> target(graphic);
    Sequence sequence = Sequence::Create();
    sequence.Append(engine::Tween::To<float>(alpha.get, alpha.set, 1.0f, speed)
                        .SetEase(Ease::OutSine)
                        .SetTarget(target));
    sequence.Append(engine::Tween::To<float>(alpha.get, alpha.set, 0.0f, speed)
                        .SetEase(Ease::InSine)
                        .SetTarget(target));
    sequence.SetLoops(-1, engine::LoopType::Restart);
    return Named(sequence, graphic);
}

Sequence TweenPresets::TweenShakeLoops(engine::Transform& transform, float value, float minSpeed,
                                       float maxSpeed, int loops, float startingLerp) {
    return Growing(transform, TiltStep, value, minSpeed, maxSpeed, loops, startingLerp);
}

Sequence TweenPresets::TweenBounceLoops(engine::Transform& transform, float value, float minSpeed,
                                        float maxSpeed, int loops, float startingLerp) {
    return Growing(transform, ScaleStep, value, minSpeed, maxSpeed, loops, startingLerp);
}

// Flight

TweenRef TweenPresets::TweenFlyTo(engine::Transform& transform, Vector3 endValue, float duration,
                                  float arcDirection, float arcFlexion) {
    const Vector3 start = transform.position();
    const Vector3 delta = endValue - start;
    float direction = arcDirection;
    if (direction == 0.0f) {
        direction = engine::Random::value() > 0.5f ? -1.0f : 1.0f;
    }
    // A distance in world units, not a share of the flight. Passing 0 picks a random bend, so it
    // does not ask for a straight line.
    const float flexion = arcFlexion != 0.0f ? arcFlexion : engine::Random::Range(0.03f, 0.3f);
    // Perpendicular to the flight in the x-y plane; only the side, not the size, of `direction`
    // counts.
    const float side = direction > 0.0f ? 1.0f : -1.0f;
    // The x-y part of delta turned by 90 degrees. From (0, 0, 0) to (4, 0, 0) with side 1 this is
    // (0, 4, 0), and a flexion of 0.2 puts the control point at (2, 0.2, 0).
    const Vector3 across{-side * delta.y, side * delta.x, 0.0f};
    Vector3 control = start + delta * 0.5f;
    // A flight along z alone has no sideways direction, and goes straight.
    if (across.sqrMagnitude() > 0.0f) {
        control += across.normalized() * flexion;
    }
    // The midpoint holds half of the change in z; this drops it, so the control point stays at the
    // starting depth.
    control.z = start.z;
    return engine::Tween::Path(transform, {control, endValue}, duration,
                               engine::PathType::CatmullRom, engine::PathSpace::World, 10)
        .SetId(detail::IdOf(transform));
}

// Materials

TweenRef TweenPresets::TweenFloat(engine::Material& material, float endValue, int propertyNameId,
                                  float duration) {
    // Without the property nothing is started and the caller gets an empty TweenRef.
    if (!material.HasProperty(propertyNameId)) {
        return {};
    }
    // The callbacks capture this handle, not the reference, because the tween may outlive the
    // material; reads then give 0 and writes are skipped.
    const engine::Ref<engine::Material> target(material);
    return engine::Tween::To<float>(
               [target, propertyNameId] {
                   const engine::Material* live = target.get();
                   return live != nullptr ? live->GetFloat(propertyNameId) : 0.0f;
               },
               [target, propertyNameId](float value) {
                   if (engine::Material* live = target.get()) {
                       live->SetFloat(propertyNameId, value);
                   }
               },
               endValue, duration)
        .SetId(detail::IdOf(material))
        .SetTarget(engine::Ref<engine::Object>(material));
}

}  // namespace PlexaTools::Extensions
