/*
 * Runs coroutines across frames. Start resumes a routine up to its first unfinished wait;
 * await_transform records in its RoutineState what it waits for, and ResumeDue later tests that
 * record and resumes it. Finish destroys the coroutine frame, but the state stays in routines_
 * until ResumeDue sweeps it, so handles and waiting routines test the finished flag as well as the
 * weak pointer.
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown error");
    }
}

namespace {
void Suspend(RoutineState& s, RoutineWait wait) {
    s.wait = wait;
    // IsDue demands a later frame than this one, so even Seconds{0} gives up the rest of the
    // current frame.
    s.waitFrame = s.scheduler->time().frameCount();
}
}  // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    Suspend(*state, RoutineWait::NextFrame);
    return {false};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
    Suspend(*state, RoutineWait::GameTime);
    state->waitUntil = state->scheduler->time().time() + s.value;
    return {false};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
    Suspend(*state, RoutineWait::RealTime);
    state->waitUntil = state->scheduler->time().realtimeSinceStartup() + s.value;
    return {false};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Until u) {
    // An empty condition, or one that already holds, lets the routine go on without suspending.
    if (!u.condition || u.condition()) return {true};
    Suspend(*state, RoutineWait::Condition);
    state->condition = std::move(u.condition);
    return {false};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    if (!other.IsRunning()) return {true};
    Suspend(*state, RoutineWait::Routine);
    state->waitFor = other.state();
    return {false};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    // The nested routine runs up to its first wait inside this call. If it ends there, its handle
    // is no longer running and the outer routine goes on in the same frame.
    RoutineHandle child = state->scheduler->Start(std::move(nested), state->owner);
    const WaitAwaiter wait = await_transform(child);
    // Set just when there is something left to wait for; it tells Finish to end the nested routine
    // too. A wait on a plain handle leaves this false, so that other routine survives.
    state->waitsForNested = !wait.ready;
    return wait;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    Routine::Handle coroutine = routine.Release();
    // Only a default-made or moved-from routine has none.
    if (!VS_CHECK(coroutine)) return {};
    auto state = std::allocate_shared<RoutineState>(RoutinePoolAllocator<RoutineState>{});
    state->coroutine = coroutine;
    state->owner = owner;
    state->scheduler = this;
    state->coroutine.promise().state = state.get();
    // Listed before its first run, so a StopAll made from its own body finds it.
    routines_.push_back(state);
    RoutineHandle handle(state);
    RunUntilSuspended(*state);
    return handle;
}

void RoutineScheduler::RunUntilSuspended(RoutineState& state) {
    // The old wait is cleared before resuming, because the body records its next one during
    // resume().
    state.wait = RoutineWait::None;
    state.condition = nullptr;
    state.waitFor.reset();
    state.waitsForNested = false;
    state.running = true;
    state.coroutine.resume();
    state.running = false;
    // A routine that threw also counts as done: unhandled_exception logs and returns, and the
    // coroutine then reaches its final suspend point.
    if (state.coroutine.done() || state.stopRequested) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    // A coroutine can't be destroyed while it executes, so the request is kept and
    // RunUntilSuspended finishes it after resume() returns.
    if (state.running) {  // stopped from inside itself: end it once it suspends
        state.stopRequested = true;
        return;
    }
    if (state.finished) return;
    // Set before anything is torn down, so a nested call, say from a destructor in the coroutine
    // frame, returns early.
    state.finished = true;
    state.condition = nullptr;
    if (auto nested = state.waitsForNested ? state.waitFor.lock() : nullptr) Finish(*nested);
    if (state.coroutine) {
        state.coroutine.destroy();
        state.coroutine = {};
    }
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
    // A routine that awaits Seconds{0.5f} in frame 10 at time 2.0 is due in the first frame after
    // 10 whose time is at least 2.5.
    if (s.finished || s.running || time_.frameCount() <= s.waitFrame) return false;
    switch (s.wait) {
        case RoutineWait::None:
        case RoutineWait::NextFrame: return true;
        case RoutineWait::GameTime: return time_.time() >= s.waitUntil;
        case RoutineWait::RealTime: return time_.realtimeSinceStartup() >= s.waitUntil;
        case RoutineWait::Condition: return !s.condition || s.condition();
        case RoutineWait::Routine: {
            auto other = s.waitFor.lock();
            // An expired pointer means the other routine has ended and been swept.
            return !other || other->finished;
        }
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    // Routines started while resuming are appended; they already ran up to their first wait.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        // The state is held by its own shared_ptr, so this reference survives growth of routines_.
        // A nested routine sits behind the one that started it; when it ends in this pass, the
        // outer one has already been tested and resumes in the next.
        RoutineState& s = *routines_[i];
        if (IsDue(s)) RunUntilSuspended(s);
    }
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.state().lock()) Finish(*s);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& s : routines_) {
        if (s->owner == owner) Finish(*s);
    }
}

void RoutineScheduler::StopEverything() {
    for (auto& s : routines_) {
        s->running = false;
        Finish(*s);
    }
    routines_.clear();
}

}  // namespace eng
