#pragma once

#include "framework/ui/IPlexaUi.h"

#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRef.h"

#include <functional>
#include <tuple>
#include <utility>

namespace engine {
class CanvasGroup;
class Graphic;
class Material;
class Shadow;
class Transform;
}  // namespace engine

namespace PlexaTools::Extensions {

/// Ready-made animations for UI elements and transforms, all on the tweening library's default
/// scaled clock. Start states apply at the call, even with a delay, so a delayed element waits
/// invisible at its start. Every tween gets an id its owner can kill it by: the target object for
/// graphics, canvas groups and controls (so a pair's move and fade share it), the transform for
/// transform presets. Positions are local positions and scales local scales; the shake and bounce
/// scales and angles are absolute values.
class TweenPresets {
public:
    using AlphaGetter = std::function<float()>;
    using AlphaSetter = std::function<void(float)>;
    using TweenPair = std::pair<engine::TweenRef, engine::TweenRef>;
    using TweenTriple = std::tuple<engine::TweenRef, engine::TweenRef, engine::TweenRef>;

    // Show: from P + shift back to the local position P while the alpha goes 0 to 1.
    // Returns (move, fade).
    static TweenPair TweenShow(AlphaGetter getAlpha, AlphaSetter setAlpha,
                               engine::Transform& transform, const engine::TweenId& id,
                               engine::Vector3 shift, float duration,
                               engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static TweenPair TweenShow(engine::Graphic& graphic, engine::Vector3 shift, float duration,
                               engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static TweenPair TweenShow(engine::CanvasGroup& group, engine::Vector3 shift, float duration,
                               engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static TweenPair TweenShow(UI::IPlexaUi& control, engine::Vector3 shift, float duration,
                               engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);

    // Hide: to P + shift, put back at P once the move completes, while the alpha goes to 0.
    // Returns (move, fade); the put-back is the move's step callback, so a completion callback
    // the caller adds does not replace it.
    static TweenPair TweenHide(AlphaGetter getAlpha, AlphaSetter setAlpha,
                               engine::Transform& transform, const engine::TweenId& id,
                               engine::Vector3 shift, float duration,
                               engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static TweenPair TweenHide(engine::Graphic& graphic, engine::Vector3 shift, float duration,
                               engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static TweenPair TweenHide(engine::CanvasGroup& group, engine::Vector3 shift, float duration,
                               engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static TweenPair TweenHide(UI::IPlexaUi& control, engine::Vector3 shift, float duration,
                               engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);

    // Show from `position` back to P, alpha 0 to 1 and scale 0.1 to the scale it had.
    // Returns (move, fade, scale).
    static TweenTriple TweenShowFrom(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                     engine::Transform& transform, const engine::TweenId& id,
                                     engine::Vector3 position, float duration,
                                     engine::Ease ease = engine::Ease::Linear, float delay = 0.0f);
    static TweenTriple TweenShowFrom(engine::Graphic& graphic, engine::Vector3 position,
                                     float duration, engine::Ease ease = engine::Ease::Linear,
                                     float delay = 0.0f);
    static TweenTriple TweenShowFrom(engine::CanvasGroup& group, engine::Vector3 position,
                                     float duration, engine::Ease ease = engine::Ease::Linear,
                                     float delay = 0.0f);
    static TweenTriple TweenShowFrom(UI::IPlexaUi& control, engine::Vector3 position,
                                     float duration, engine::Ease ease = engine::Ease::Linear,
                                     float delay = 0.0f);
    // The same without the fade; these two tweens get no id. Returns (move, scale).
    static TweenPair TweenShowFrom(engine::Transform& transform, engine::Vector3 position,
                                   float duration, engine::Ease ease = engine::Ease::Linear,
                                   float delay = 0.0f);

    // Alpha 0 to 1 (OutQuad) with TweenBounce(0.1, maxScale, duration, 0.5, delay), whose
    // sequence takes the target as id. Returns (fade, bounce).
    static std::pair<engine::TweenRef, engine::Sequence> TweenShowBounce(
        AlphaGetter getAlpha, AlphaSetter setAlpha, engine::Transform& transform,
        const engine::TweenId& id, float duration, float maxScale = 1.1f, float delay = 0.0f);
    static std::pair<engine::TweenRef, engine::Sequence> TweenShowBounce(engine::Graphic& graphic,
                                                                         float duration,
                                                                         float maxScale = 1.1f,
                                                                         float delay = 0.0f);
    static std::pair<engine::TweenRef, engine::Sequence> TweenShowBounce(engine::CanvasGroup& group,
                                                                         float duration,
                                                                         float maxScale = 1.1f,
                                                                         float delay = 0.0f);
    static std::pair<engine::TweenRef, engine::Sequence> TweenShowBounce(UI::IPlexaUi& control,
                                                                         float duration,
                                                                         float maxScale = 1.1f,
                                                                         float delay = 0.0f);

    // Alpha to 0 (InExpo) and scale to 0.1 (InBack), never restored. `maxScale` is accepted and
    // not used. Returns (fade, scale).
    static TweenPair TweenHideBounce(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                     engine::Transform& transform, const engine::TweenId& id,
                                     float duration, float maxScale = 1.1f, float delay = 0.0f);
    static TweenPair TweenHideBounce(engine::Graphic& graphic, float duration,
                                     float maxScale = 1.1f, float delay = 0.0f);
    static TweenPair TweenHideBounce(engine::CanvasGroup& group, float duration,
                                     float maxScale = 1.1f, float delay = 0.0f);
    static TweenPair TweenHideBounce(UI::IPlexaUi& control, float duration, float maxScale = 1.1f,
                                     float delay = 0.0f);

    // Scale from scaleFrom to 1 (OutBounce) while the alpha goes 0 to 1 (OutCubic).
    // Returns (scale, fade).
    static TweenPair TweenShowDrop(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                   engine::Transform& transform, const engine::TweenId& id,
                                   float duration, float scaleFrom = 1.2f, float delay = 0.0f);
    static TweenPair TweenShowDrop(engine::Graphic& graphic, float duration, float scaleFrom = 1.2f,
                                   float delay = 0.0f);
    static TweenPair TweenShowDrop(engine::CanvasGroup& group, float duration,
                                   float scaleFrom = 1.2f, float delay = 0.0f);
    static TweenPair TweenShowDrop(UI::IPlexaUi& control, float duration, float scaleFrom = 1.2f,
                                   float delay = 0.0f);

    // Scale to scaleTo (OutQuart), back to the scale it had once that completes, while the alpha
    // goes to 0 (OutCubic). Returns (scale, fade).
    static TweenPair TweenShade(AlphaGetter getAlpha, AlphaSetter setAlpha,
                                engine::Transform& transform, const engine::TweenId& id,
                                float duration, float scaleTo = 1.5f, float delay = 0.0f);
    static TweenPair TweenShade(engine::Graphic& graphic, float duration, float scaleTo = 1.5f,
                                float delay = 0.0f);
    static TweenPair TweenShade(engine::CanvasGroup& group, float duration, float scaleTo = 1.5f,
                                float delay = 0.0f);
    static TweenPair TweenShade(UI::IPlexaUi& control, float duration, float scaleTo = 1.5f,
                                float delay = 0.0f);

    // The alpha of a shadow's effect colour, or of a control.
    static engine::TweenRef TweenFade(engine::Shadow& shadow, float endValue, float duration);
    static engine::TweenRef TweenFade(UI::IPlexaUi& control, float endValue, float duration);

    // After the delay, to maxScale in half the duration, then to initialScale (ones when left
    // out) in the other half.
    static engine::Sequence TweenBounceSimple(engine::Transform& transform, float maxScale,
                                              float duration, float delay = 0.0f);
    static engine::Sequence TweenBounceSimple(engine::Transform& transform,
                                              engine::Vector3 maxScale, float duration,
                                              float delay = 0.0f);
    static engine::Sequence TweenBounceSimple(engine::Transform& transform, float maxScale,
                                              engine::Vector3 initialScale, float duration,
                                              float delay = 0.0f);
    static engine::Sequence TweenBounceSimple(engine::Transform& transform,
                                              engine::Vector3 maxScale,
                                              engine::Vector3 initialScale, float duration,
                                              float delay = 0.0f);

    // The scale set to minScale at once; after the delay up to S × maxScale over
    // duration × inPart (InQuad), then back to S (OutBack), S being the scale at the call.
    static engine::Sequence TweenBounce(engine::Transform& transform, float minScale,
                                        float maxScale, float duration, float inPart = 0.5f,
                                        float delay = 0.0f);

    // Endless: scale 1 + value, 1, 1 - value, 1; `speed` seconds a step.
    static engine::Sequence TweenBounceInfinite(engine::Transform& transform, float value,
                                                float speed);
    // Endless: angles (0, 0, value), 0, (0, 0, -value), 0, the shortest way; `speed` a step.
    static engine::Sequence TweenShakeInfinite(engine::Transform& transform, float value,
                                               float speed);
    // Endless: alpha 1 (OutSine), 0 (InSine); `speed` seconds a step.
    static engine::Sequence TweenFadeInfinite(engine::Graphic& graphic, float speed);

    // A wobble or bounce that grows from startingLerp × value towards value over `loops` loops of
    // four steps, the k-th step lasting lerp(minSpeed, maxSpeed, s + k (1 - s) / (4 loops)).
    // Played once; empty with loops 0 or less.
    static engine::Sequence TweenShakeLoops(engine::Transform& transform, float value,
                                            float minSpeed, float maxSpeed, int loops,
                                            float startingLerp = 0.0f);
    static engine::Sequence TweenBounceLoops(engine::Transform& transform, float value,
                                             float minSpeed, float maxSpeed, int loops,
                                             float startingLerp = 0.0f);

    // An arc to the world position endValue through the midpoint pushed arcFlexion world units
    // sideways in the x-y plane, on the side of arcDirection's sign. arcDirection 0 picks a side
    // at random, arcFlexion 0 a push in 0.03..0.3. Start and end that share x and y give a
    // straight flight.
    static engine::TweenRef TweenFlyTo(engine::Transform& transform, engine::Vector3 endValue,
                                       float duration, float arcDirection = 0.0f,
                                       float arcFlexion = 0.0f);

    // A float property of the material; a null tween when the shader lacks the property.
    static engine::TweenRef TweenFloat(engine::Material& material, float endValue,
                                       int propertyNameId, float duration);

    // Kills a stored tween where it is, without completion callbacks, and clears the reference;
    // false for a cleared reference.
    static bool TryKill(engine::TweenRef& tween);
};

}  // namespace PlexaTools::Extensions
