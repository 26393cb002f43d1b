/*
 * Moves control between routine coroutines and turns wait requests into RoutineWait records for
 * the scheduler. Awaiting a nested Routine jumps straight into the child, whose final awaiter
 * jumps back to the parent. Awaiting a RoutineHandle or a WaitCondition instead parks the
 * coroutine through RoutineScheduler::Suspend. While the current routine is being stopped, both
 * jumps are replaced by a no-op coroutine, so no further routine code is entered.
 */
#include "engine/core/Routine.h"

#include <cmath>
#include <utility>

#include "engine/core/UsageError.h"
#include "engine/core/detail/RoutineScheduler.h"

namespace engine {

using detail::RoutineScheduler;
using detail::RoutineWait;

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        // Leaves the source empty, so that exactly one Routine destroys the frame.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(
    std::coroutine_handle<> parent) const noexcept {
    if (RoutineScheduler::IsCurrentStopping()) {
        return std::noop_coroutine();
    }
    // Stored before the child runs: it may end within its first step, and FinalAwaiter then needs
    // the parent to go back to.
    child_.promise().parent = parent;
    return child_;
}

void Routine::Awaiter::await_resume() const {
    // await_ready is true for an empty child, so the parent arrives here without suspending. The
    // check has to precede any use of promise().
    if (!child_) {
        throw UsageError("co_await of an empty Routine");
    }
    if (child_.promise().exception) {
        std::rethrow_exception(child_.promise().exception);
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    Handle self) const noexcept {
    const std::coroutine_handle<> parent = self.promise().parent;
    // A routine with no parent has nobody to go on with, so control returns to whoever resumed it.
    // The frame stays suspended at its end, which keeps the stored exception readable until the
    // owner destroys it.
    if (!parent || RoutineScheduler::IsCurrentStopping()) {
        return std::noop_coroutine();
    }
    return parent;
}

bool RoutineHandle::IsRunning() const {
    return RoutineScheduler::IsRunning(id_);
}

bool RoutineHandle::Awaiter::await_ready() const {
    return !RoutineScheduler::IsRunning(target_);
}

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<> handle) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RoutineEnd;
    wait.target = target_;
    RoutineScheduler::Suspend(handle, std::move(wait));
}

WaitCondition::WaitCondition(Kind kind, double amount, std::function<bool()> resumeWhen)
    : kind_(kind), amount_(amount), resumeWhen_(std::move(resumeWhen)) {
    // NaN fails every comparison, so await_ready would never let it pass as an elapsed wait.
    if (std::isnan(amount_)) {
        throw UsageError("a routine wait of NaN would never end");
    }
    if (kind_ == Kind::Until && !resumeWhen_) {
        throw UsageError("Until/While need a predicate");
    }
}

bool WaitCondition::await_ready() const noexcept {
    switch (kind_) {
        case Kind::Frames:
            return amount_ < 1.0;
        case Kind::ScaledSeconds:
        case Kind::RealSeconds:
            return amount_ <= 0.0;
        case Kind::Until:
            return false;
    }
    return false;
}

void WaitCondition::await_suspend(std::coroutine_handle<> handle) {
    RoutineWait wait;
    switch (kind_) {
        case Kind::Frames:
            wait.kind = RoutineWait::Kind::Frames;
            // At least 1 here, since await_ready lets smaller amounts go on without suspending.
            wait.frames = static_cast<int>(amount_);
            break;
        case Kind::ScaledSeconds:
            wait.kind = RoutineWait::Kind::ScaledTime;
            wait.seconds = amount_;
            break;
        case Kind::RealSeconds:
            wait.kind = RoutineWait::Kind::RealTime;
            wait.seconds = amount_;
            break;
        case Kind::Until:
            wait.kind = RoutineWait::Kind::Condition;
            wait.resumeWhen = resumeWhen_;
            break;
    }
    RoutineScheduler::Suspend(handle, std::move(wait));
}

WaitCondition NextFrame() {
    return Frames(1);
}

WaitCondition Frames(int count) {
    return {WaitCondition::Kind::Frames, static_cast<double>(count)};
}

WaitCondition Seconds(double seconds) {
    return {WaitCondition::Kind::ScaledSeconds, seconds};
}

WaitCondition RealSeconds(double seconds) {
    return {WaitCondition::Kind::RealSeconds, seconds};
}

WaitCondition Until(std::function<bool()> predicate) {
    return {WaitCondition::Kind::Until, 0.0, std::move(predicate)};
}

WaitCondition While(std::function<bool()> predicate) {
    // Checked before wrapping: the lambda below makes a non-empty function even around an empty
    // predicate, so the constructor's check would not catch it.
    if (!predicate) {
        throw UsageError("Until/While need a predicate");
    }
    return Until([keepWaiting = std::move(predicate)] { return !keepWaiting(); });
}

}  // namespace engine
