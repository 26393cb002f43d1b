#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

/// The callable `Once` returns: the first call runs the target, every later call does nothing.
template <class F>
class OnceCall {
public:
    explicit OnceCall(F target) : state_(std::make_shared<State>(std::move(target))) {}

    // After the first call this returns a value-initialised result (false for a bool target).
    template <class... A>
    std::invoke_result_t<F&, A...> operator()(A&&... args) const {
        using Result = std::invoke_result_t<F&, A...>;
        if (!state_->target) {
            return Result();
        }
        // Spent before it runs, so a call from inside the target (a nested raise) does nothing,
        // and the target's captures are freed right after.
        F target = std::move(*state_->target);
        state_->target.reset();
        return std::invoke(target, std::forward<A>(args)...);
    }

private:
    struct State {
        explicit State(F f) : target(std::move(f)) {}
        std::optional<F> target;
    };

    // Shared: every copy (an event keeps its own) must count towards the single run.
    std::shared_ptr<State> state_;
};

}  // namespace detail

// A callable that runs `target` at most once in total, however many copies are made of it. A
// target that throws has still had its run. The target may be move-only.
template <class F>
[[nodiscard]] detail::OnceCall<std::decay_t<F>> Once(F&& target) {
    return detail::OnceCall<std::decay_t<F>>(std::forward<F>(target));
}

}  // namespace engine
