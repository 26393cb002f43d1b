#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

namespace detail {
class RoutineScheduler;
}

/// The return type of a routine coroutine. It owns its frame until it is started on a host
/// (`Behaviour::StartRoutine`) or awaited by another routine; nothing runs before that.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Awaiting a nested routine: its first step runs at once, and the awaiting routine goes on
    /// as soon as it ends. An exception that ends it comes out of the `co_await`.
    class Awaiter {
    public:
        explicit Awaiter(Handle child) : child_(child) {}
        bool await_ready() const noexcept { return !child_ || child_.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) const noexcept;
        void await_resume() const;

    private:
        Handle child_;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Only a temporary or a moved routine can be awaited, so ownership stays plain to read.
    Awaiter operator co_await() && noexcept { return Awaiter(handle_); }

    bool IsEmpty() const { return !handle_; }

private:
    friend class detail::RoutineScheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Routine::promise_type {
    /// Hands control back to the awaiting routine, if any, when this one ends.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    // Suspended at birth: the scheduler or the awaiting routine runs the first step.
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    std::coroutine_handle<> parent;  // the routine awaiting this one when nested
    std::exception_ptr exception;
};

/// Names a started routine by id: reads as not running once it ended, and never dangles.
/// A default handle is empty.
class RoutineHandle {
public:
    /// Awaiting a started routine goes on once it ends, for whatever reason; at once if it has.
    class Awaiter {
    public:
        explicit Awaiter(std::uint64_t target) : target_(target) {}
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> handle) const;
        void await_resume() const noexcept {}

    private:
        std::uint64_t target_;
    };

    RoutineHandle() = default;

    bool IsRunning() const;
    bool IsEmpty() const { return id_ == 0; }
    std::uint64_t id() const { return id_; }

    Awaiter operator co_await() const noexcept { return Awaiter(id_); }

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) = default;

private:
    friend class detail::RoutineScheduler;

    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

/// What `NextFrame`, `Frames`, `Seconds`, `RealSeconds`, `Until` and `While` hand to
/// `co_await`. Every wait that suspends is first checked in the routine phase of a later frame.
class WaitCondition {
public:
    enum class Kind { Frames, ScaledSeconds, RealSeconds, Until };

    // `amount` counts frames or seconds; `resumeWhen` is for `Kind::Until` only.
    WaitCondition(Kind kind, double amount, std::function<bool()> resumeWhen = {});

    // Zero or negative amounts go straight on; a condition always waits for a frame.
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}

private:
    Kind kind_;
    double amount_;
    std::function<bool()> resumeWhen_;
};

WaitCondition NextFrame();
WaitCondition Frames(int count);
WaitCondition Seconds(double seconds);      // scaled time
WaitCondition RealSeconds(double seconds);  // unscaled time
WaitCondition Until(std::function<bool()> predicate);
WaitCondition While(std::function<bool()> predicate);

}  // namespace engine
