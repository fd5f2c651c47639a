#pragma once
// Routines: C++20 coroutines that run across frames, owned by a behaviour.
//
//   Routine Blink() { while (true) { co_await Seconds{0.5f}; Toggle(); } }
//   handle = StartRoutine(Blink());
//
// A started routine runs at once up to its first co_await; afterwards the scheduler resumes it
// once per frame, after Update, when its wait is over. Awaitable: NextFrame, Seconds (scaled game
// time), RealSeconds, Until(condition), a RoutineHandle (waits for that routine's end) or a Routine
// (started with the same owner, then waited for). Stopping it, or disabling or destroying its owner,
// ends it, and the routine it nested and waits for with it.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/routine_pool.h"

namespace eng {

class Behaviour;
class Time;
struct RoutineState;
class RoutineScheduler;

struct NextFrame {};
struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};
struct Until {
    std::function<bool()> condition;
};

// Tests whether a routine still runs; clearing it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { state_.reset(); }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

enum class RoutineWait { None, NextFrame, GameTime, RealTime, Condition, Routine };

struct RoutineState {
    Routine::Handle coroutine;
    Behaviour* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    RoutineWait wait = RoutineWait::None;
    long waitFrame = 0;    // frame in which it suspended
    double waitUntil = 0;  // game or real time
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> waitFor;
    // waitFor is a routine this one started nested: it ends with this one.
    bool waitsForNested = false;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

struct Routine::promise_type {
    RoutineState* state = nullptr;

    static void* operator new(std::size_t size) { return routine_pool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { routine_pool::Release(frame, size); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(Seconds s);
    WaitAwaiter await_transform(RealSeconds s);
    WaitAwaiter await_transform(Until u);
    WaitAwaiter await_transform(const RoutineHandle& other);
    WaitAwaiter await_transform(Routine&& nested);
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, Behaviour* owner);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Behaviour* owner);
    void StopEverything();
    // Resumes every routine whose wait is over; called once per frame.
    void ResumeDue();
    const Time& time() const { return time_; }

private:
    friend struct Routine::promise_type;
    void RunUntilSuspended(RoutineState& state);
    bool IsDue(const RoutineState& state) const;
    void Finish(RoutineState& state);

    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace eng
