/*
 * Blends a value from a start read through a getter to a fixed end, and writes each result through
 * a setter. MakeValueTween builds the node and hands it to the registry, which owns it from then
 * on; the base class then calls CaptureStart once and Render for each point to show. Blend and
 * Shifted are overloaded per type, so the one Render template serves numbers, vectors, colours and
 * rotations alike.
 */
#include "engine/tween/detail/ValueTween.h"

#include "engine/tween/Tween.h"
#include "engine/tween/detail/TweenRegistry.h"
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <algorithm>
#include <memory>

namespace engine::detail {
namespace {

// Eased progress may leave 0..1 (back, elastic), so every blend is unclamped.
float Blend(float a, float b, float eased) {
    return a + (b - a) * eased;
}
// From 0 to 5 at 0.5 the blend is 2.5 and gives 2; from 0 to 7 it is 3.5 and gives 4.
int Blend(int a, int b, float eased) {
    // Halves go to even, as everywhere in engine maths.
    return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * eased);
}
Vector2 Blend(Vector2 a, Vector2 b, float eased) {
    return Vector2::LerpUnclamped(a, b, eased);
}
Vector3 Blend(Vector3 a, Vector3 b, float eased) {
    return Vector3::LerpUnclamped(a, b, eased);
}
Color Blend(Color a, Color b, float eased) {
    return Color::LerpUnclamped(a, b, eased);
}
Quaternion Blend(Quaternion a, Quaternion b, float eased) {
    // The shortest way round.
    return Quaternion::SlerpUnclamped(a, b, eased);
}

// Loop `loop` of an incremental tween runs from start + loop * change to end + loop * change.
template <class T>
T Shifted(T value, T start, T end, int loop) {
    // From 2 to 5, loop 2 adds 6 to both ends and so runs from 8 to 11, starting where loop 1
    // stopped.
    return value + (end - start) * static_cast<float>(loop);
}
int Shifted(int value, int start, int end, int loop) {
    return value + (end - start) * loop;
}
Quaternion Shifted(Quaternion value, Quaternion start, Quaternion end, int loop) {
    // The rotation that takes start to end. It is applied from the left once per loop, as a
    // quaternion has no plain product with a loop count, so the cost grows with the loop number.
    const Quaternion change = end * Quaternion::Inverse(start);
    for (int i = 0; i < loop; ++i) {
        value = change * value;
    }
    return value;
}

}  // namespace

template <class T>
void ValueTween<T>::CaptureStart() {
    // Guarded swallows a standard exception from the getter, so this flag is the one sign that
    // start_ was really read.
    bool read = false;
    Guarded(
        [this, &read] {
            start_ = getter_();
            read = true;
        },
        "tween getter");
    // Until now start_ holds the end value given by the constructor, not a real start. Goto checks
    // for the kill right after this call and stops before onStart or any write.
    if (!read) {
        // Without a start there is nothing to blend from.
        Kill();
    }
}

template <class T>
void ValueTween<T>::Render(int loop, double fraction) {
    T from = start_;
    T to = end_;
    // Loop 0 needs no shift, and the other loop types reuse the same two ends for every loop.
    if (settings.loopType == LoopType::Incremental && loop > 0) {
        from = Shifted(start_, start_, end_, loop);
        to = Shifted(end_, start_, end_, loop);
    }
    // The yoyo mirroring happens in here, so from and to keep their order on backward loops too.
    const float eased = EasedAt(loop, fraction);
    // Writing the end itself keeps float rounding off a finished tween.
    const T value = eased == 1.0f ? to : Blend(from, to, eased);
    Guarded([this, &value] { setter_(value); }, "tween setter");
}

// A negative duration becomes 0, which makes a loop that ends as soon as the delay is over. The
// returned reference carries just the handle, not the node.
template <class T>
TweenRef MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end,
                        float duration, InstanceId target) {
    auto node = std::make_unique<ValueTween<T>>(NewTweenHandle(), std::move(getter),
                                                std::move(setter), end, std::max(0.0f, duration));
    // Copied at creation, so a later SetDefaultEase leaves this tween as it is.
    node->settings.ease = DefaultEase();
    node->settings.targetId = target;
    return TweenRef(AddTween(std::move(node)).handle());
}

// The member templates are defined in this source file, so each value type needs its instantiation
// here, and its MakeValueTween below. A new type also needs a Blend overload, and its own Shifted
// if the general one does not fit.
template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Color>;
template class ValueTween<Quaternion>;

template TweenRef MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float,
                                        float, InstanceId);
template TweenRef MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, float,
                                      InstanceId);
template TweenRef MakeValueTween<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>,
                                          Vector2, float, InstanceId);
template TweenRef MakeValueTween<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>,
                                          Vector3, float, InstanceId);
template TweenRef MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color,
                                        float, InstanceId);
template TweenRef MakeValueTween<Quaternion>(std::function<Quaternion()>,
                                             std::function<void(Quaternion)>, Quaternion, float,
                                             InstanceId);

}  // namespace engine::detail
