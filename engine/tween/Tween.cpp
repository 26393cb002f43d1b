#include "engine/tween/Tween.h"

#include "engine/tween/detail/PathTween.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <utility>

namespace engine::Tween {
namespace {

// A transform property as a getter and a setter that hold the transform by Ref. The tween is
// killed before it could reach a destroyed transform; the checks here only keep a stray call
// harmless.
template <class T, class Read, class Write>
TweenRef OnTransform(Transform& transform, Read read, Write write, T end, float duration) {
    const Ref<Transform> ref(transform);
    return detail::MakeValueTween<T>(
        [ref, read]() -> T {
            const Transform* t = ref.get();
            return t != nullptr ? read(*t) : T{};
        },
        [ref, write](T value) {
            if (Transform* t = ref.get()) {
                write(*t, value);
            }
        },
        end, duration, ref.instanceId());
}

// One axis of the local position; the other two are read at each write, so tweens of other
// axes can run beside it.
TweenRef MoveLocalAxis(Transform& transform, int axis, float to, float duration) {
    return OnTransform<float>(
        transform, [axis](const Transform& t) { return t.localPosition()[axis]; },
        [axis](Transform& t, float value) {
            Vector3 position = t.localPosition();
            position[axis] = value;
            t.SetLocalPosition(position);
        },
        to, duration);
}

}  // namespace

TweenRef Move(Transform& transform, Vector3 to, float duration) {
    return OnTransform<Vector3>(
        transform, [](const Transform& t) { return t.position(); },
        [](Transform& t, Vector3 value) { t.SetPosition(value); }, to, duration);
}

TweenRef MoveLocal(Transform& transform, Vector3 to, float duration) {
    return OnTransform<Vector3>(
        transform, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 value) { t.SetLocalPosition(value); }, to, duration);
}

TweenRef MoveLocalX(Transform& transform, float to, float duration) {
    return MoveLocalAxis(transform, 0, to, duration);
}

TweenRef MoveLocalY(Transform& transform, float to, float duration) {
    return MoveLocalAxis(transform, 1, to, duration);
}

TweenRef MoveLocalZ(Transform& transform, float to, float duration) {
    return MoveLocalAxis(transform, 2, to, duration);
}

TweenRef Rotate(Transform& transform, Vector3 euler, float duration) {
    return OnTransform<Quaternion>(
        transform, [](const Transform& t) { return t.rotation(); },
        [](Transform& t, Quaternion value) { t.SetRotation(value); }, Quaternion::Euler(euler),
        duration);
}

TweenRef RotateLocal(Transform& transform, Vector3 euler, float duration) {
    return OnTransform<Quaternion>(
        transform, [](const Transform& t) { return t.localRotation(); },
        [](Transform& t, Quaternion value) { t.SetLocalRotation(value); }, Quaternion::Euler(euler),
        duration);
}

TweenRef Scale(Transform& transform, Vector3 to, float duration) {
    return OnTransform<Vector3>(
        transform, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 value) { t.SetLocalScale(value); }, to, duration);
}

TweenRef Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3{to, to, to}, duration);
}

TweenRef Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
              PathSpace space, int resolution) {
    const Ref<Transform> ref(transform);
    const bool local = space == PathSpace::Local;
    return detail::MakePathTween(
        [ref, local] {
            const Transform* t = ref.get();
            if (t == nullptr) {
                return Vector3::zero();
            }
            return local ? t->localPosition() : t->position();
        },
        [ref, local](Vector3 value) {
            if (Transform* t = ref.get()) {
                local ? t->SetLocalPosition(value) : t->SetPosition(value);
            }
        },
        std::move(waypoints), duration, type, resolution, ref.instanceId());
}

}  // namespace engine::Tween
