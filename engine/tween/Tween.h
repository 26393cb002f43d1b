#pragma once

#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenRef.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class RectTransform;
class Rigidbody;
class Transform;

namespace detail {
template <class T>
TweenRef MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end,
                        float duration, InstanceId target);

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;
}  // namespace detail

/// Tweens of transforms and of any value with a getter and a setter. Each plays from the call,
/// first moves in the next frame, eases OutQuad unless told otherwise and reads its start value
/// when its delay is over. Shortcuts target their transform, so they die with it.
namespace Tween {

TweenRef Move(Transform& transform, Vector3 to, float duration);
TweenRef MoveLocal(Transform& transform, Vector3 to, float duration);
TweenRef MoveLocalX(Transform& transform, float to, float duration);
TweenRef MoveLocalY(Transform& transform, float to, float duration);
TweenRef MoveLocalZ(Transform& transform, float to, float duration);
// Slerp the shortest way from the start rotation to Quaternion::Euler(euler).
TweenRef Rotate(Transform& transform, Vector3 euler, float duration);
TweenRef RotateLocal(Transform& transform, Vector3 euler, float duration);
// The local scale.
TweenRef Scale(Transform& transform, Vector3 to, float duration);
TweenRef Scale(Transform& transform, float to, float duration);
// Through the position at start and then each waypoint, at constant speed along the path;
// `resolution` samples per segment measure a Catmull-Rom curve. Throws UsageError for a
// resolution below 1.
TweenRef Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
              PathType type = PathType::CatmullRom, PathSpace space = PathSpace::World,
              int resolution = 10);

// A rect transform's anchored position and size delta.
TweenRef AnchorPos(RectTransform& rect, Vector2 to, float duration);
TweenRef SizeDelta(RectTransform& rect, Vector2 to, float duration);
// Through MovePosition and MoveRotation: each write acts at the next physics step.
TweenRef BodyMove(Rigidbody& body, Vector3 to, float duration);
TweenRef BodyRotate(Rigidbody& body, Vector3 euler, float duration);

// A tween of float, int (rounded half to even), Vector2, Vector3 or Color. The tween has no
// target until SetTarget gives it one.
template <class T, class Getter, class Setter>
requires detail::TweenValue<T> && std::is_invocable_r_v<T, Getter&> &&
    std::is_invocable_v<Setter&, T>
        TweenRef To(Getter&& getter, Setter&& setter, std::type_identity_t<T> end, float duration) {
    return detail::MakeValueTween<T>(std::function<T()>(std::forward<Getter>(getter)),
                                     std::function<void(T)>(std::forward<Setter>(setter)), end,
                                     duration, 0);
}

// The same, with the value type taken from `end`.
template <class Getter, class Setter, detail::TweenValue T>
requires std::is_invocable_r_v<T, Getter&> && std::is_invocable_v<Setter&, T> TweenRef
To(Getter&& getter, Setter&& setter, T end, float duration) {
    return To<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
}

}  // namespace Tween
}  // namespace engine
