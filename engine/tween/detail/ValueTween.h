#pragma once

#include "engine/tween/detail/TweenNode.h"

#include <functional>
#include <utility>

namespace engine::detail {

/// A tween of one value through a getter and a setter: start read at start, then
/// start + (end - start) * eased progress on every update.
template <class T>
class ValueTween final : public TweenNode {
public:
    ValueTween(TweenHandle handle, std::function<T()> getter, std::function<void(T)> setter, T end,
               float duration)
        : TweenNode(handle, duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          start_(end),
          end_(end) {}

protected:
    void CaptureStart() override;
    void Render(int loop, double fraction) override;

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_;
    T end_;
};

}  // namespace engine::detail
