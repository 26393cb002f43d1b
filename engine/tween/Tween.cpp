/*
 * Makes tweens for properties of transforms, UI rects and rigid bodies. Each function supplies a
 * way to read the property, a way to write it and an end value. OnComponent wraps the first two
 * around a Ref and hands them to MakeValueTween along with the component's instance id; Path does
 * the same by hand for MakePathTween. The functions only create the tween and return its handle;
 * they do not write the property themselves.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/detail/PathTween.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace engine::Tween {
namespace {

// A component property as a getter and a setter that hold the component by Ref. The tween is
// killed before it could reach a destroyed component; the checks here only keep a stray call
// harmless.
template <class T, class C, class Read, class Write>
TweenRef OnComponent(C& component, Read read, Write write, T end, float duration) {
    // Both lambdas copy this Ref. They outlive the call, so capturing the component parameter by
    // reference would leave them with nothing to check once it is destroyed.
    const Ref<C> ref(component);
    return detail::MakeValueTween<T>(
        [ref, read]() -> T {
            const C* c = ref.get();
            // A destroyed component reads as a value-initialised T.
            return c != nullptr ? read(*c) : T{};
        },
        [ref, write](T value) {
            if (C* c = ref.get()) {
                write(*c, value);
            }
        },
        end, duration, ref.instanceId());
}

template <class T, class Read, class Write>
TweenRef OnTransform(Transform& transform, Read read, Write write, T end, float duration) {
    return OnComponent<T>(transform, read, write, end, duration);
}

// One axis of the local position; the other two are read at each write, so tweens of other
// axes can run beside it.
TweenRef MoveLocalAxis(Transform& transform, int axis, float to, float duration) {
    // The axis is captured by value because the lambdas run long after this function has returned.
    return OnTransform<float>(
        transform, [axis](const Transform& t) { return t.localPosition()[axis]; },
        [axis](Transform& t, float value) {
            // Read anew at each write: at (1, 5, 0), a value of 3 on axis 0 writes (3, 5, 0). A
            // position stored at the start would undo what tweens on the other axes did since.
            Vector3 position = t.localPosition();
            position[axis] = value;
            t.SetLocalPosition(position);
        },
        to, duration);
}

}  // namespace

// Works in world space, so the target stays put even if the parent moves meanwhile.
TweenRef Move(Transform& transform, Vector3 to, float duration) {
    return OnTransform<Vector3>(
        transform, [](const Transform& t) { return t.position(); },
        [](Transform& t, Vector3 value) { t.SetPosition(value); }, to, duration);
}

// The target is relative to the parent, so the motion is carried along with a moving parent.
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

// The angles become one orientation before the tween starts, so whole turns are lost: a full turn
// about an axis is the same end value as no turn at all.
TweenRef Rotate(Transform& transform, Vector3 euler, float duration) {
    return OnTransform<Quaternion>(
        transform, [](const Transform& t) { return t.rotation(); },
        [](Transform& t, Quaternion value) { t.SetRotation(value); }, Quaternion::Euler(euler),
        duration);
}

// Converts the angles as Rotate does, but the result is relative to the parent.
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

// One factor for all three axes: 2 becomes (2, 2, 2).
TweenRef Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3{to, to, to}, duration);
}

TweenRef Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
              PathSpace space, int resolution) {
    const Ref<Transform> ref(transform);
    // Settled once and captured by both lambdas, so reading and writing use the same space. Mixing
    // them would place the object wrongly under any parent that is moved, turned or scaled.
    const bool local = space == PathSpace::Local;
    return detail::MakePathTween(
        [ref, local] {
            const Transform* t = ref.get();
            if (t == nullptr) {
                // With the transform gone there is no position to give, so the getter answers zero
                // and the setter below does nothing.
                return Vector3::zero();
            }
            return local ? t->localPosition() : t->position();
        },
        [ref, local](Vector3 value) {
            if (Transform* t = ref.get()) {
                // The conditional serves as a statement here: it only selects which setter runs.
                local ? t->SetLocalPosition(value) : t->SetPosition(value);
            }
        },
        std::move(waypoints), duration, type, resolution, ref.instanceId());
}

// Reads and writes the anchored position rather than the transform's own, so the target is in the
// rect's anchored coordinates.
TweenRef AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    return OnComponent<Vector2>(
        rect, [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 value) { r.SetAnchoredPosition(value); }, to, duration);
}

TweenRef SizeDelta(RectTransform& rect, Vector2 to, float duration) {
    return OnComponent<Vector2>(
        rect, [](const RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 value) { r.SetSizeDelta(value); }, to, duration);
}

// Through the body, so a kinematic body sweeps to each point at the next physics step.
TweenRef BodyMove(Rigidbody& body, Vector3 to, float duration) {
    // The getter asks the body and not the last value written, so for a kinematic body it can
    // still give the old position until physics has stepped.
    return OnComponent<Vector3>(
        body, [](const Rigidbody& b) { return b.position(); },
        [](Rigidbody& b, Vector3 value) { b.MovePosition(value); }, to, duration);
}

// Turns through the body like BodyMove, with the angles reduced to a single orientation first, so
// extra full turns do not count here either.
TweenRef BodyRotate(Rigidbody& body, Vector3 euler, float duration) {
    return OnComponent<Quaternion>(
        body, [](const Rigidbody& b) { return b.rotation(); },
        [](Rigidbody& b, Quaternion value) { b.MoveRotation(value); }, Quaternion::Euler(euler),
        duration);
}

}  // namespace engine::Tween
