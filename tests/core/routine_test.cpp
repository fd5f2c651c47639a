/*
 * Runs coroutine routines on a component and steps them with whole frames to pin down when they
 * start, resume, finish and stop. StartRoutine runs a body up to its first wait, and each later
 * step happens inside RunFrame. The tests watch progress through locals passed by reference and
 * through the returned handle, which reads false once the routine has ended or been stopped.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/runtime/frame_phases.h"

namespace eng {
namespace {

class RoutineTest : public ::testing::Test {
protected:
    void Frame(float dt = 0.1f) { RunFrame(scene, time, dt); }
    Time time;
    Scene scene{time};
    GameObject& host = scene.CreateObject("host");
    Behaviour& owner = host.AddComponent<Behaviour>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    // State comes in as parameters because a coroutine frame keeps its parameters, here references
    // to the test's locals, but not the captures of the lambda that made it.
    auto r = [](std::vector<std::string>& log) -> Routine {
        log.push_back("a");
        co_await NextFrame{};
        log.push_back("b");
        co_await NextFrame{};
        log.push_back("c");
    };
    RoutineHandle h = owner.StartRoutine(r(log));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Frame();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(h);
    Frame();
    EXPECT_EQ(log.size(), 3u);
    // The routine ran off its end in the same step that logged "c", so the handle is already false
    // without a further frame.
    EXPECT_FALSE(h);
}

TEST_F(RoutineTest, ScaledSecondsFollowTimeScaleRealSecondsDoNot) {
    time.SetTimeScale(0.5f);
    auto wait = [](bool& done, auto duration) -> Routine {
        co_await duration;
        done = true;
    };
    bool scaled = false, real = false;
    owner.StartRoutine(wait(scaled, Seconds{1.0f}));
    owner.StartRoutine(wait(real, RealSeconds{1.0f}));
    for (int i = 0; i < 10; ++i) Frame(0.1f);  // 1 real second, 0.5 game seconds
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    // Twenty frames in all make 2 real seconds and 1 game second, which completes the scaled wait.
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_TRUE(scaled);
}

// Hours into a run a float clock moves in coarse steps and timed waits end frames early.
TEST_F(RoutineTest, TimedWaitsHoldTheirLengthHoursIntoARun) {
    // A million steps of 1/60 s are about 16,667 s, over four and a half hours. A float of that
    // size moves in steps of about 0.002 s, an eighth of a frame. Advancing the clock directly
    // skips the scene's work.
    for (long i = 0; i < 1'000'000; ++i) time.Advance(1.0 / 60);
    const long start = time.frameCount();
    auto recordEnd = [](long& endFrame, const Time& clock, auto duration) -> Routine {
        co_await duration;
        endFrame = clock.frameCount();
    };
    long scaledEnd = 0, realEnd = 0;
    // 59 frames last 0.983 s and 60 last 1 s, so 0.99 s lies well between two frame ends and tiny
    // rounding cannot move the result.
    owner.StartRoutine(recordEnd(scaledEnd, time, Seconds{0.99f}));
    owner.StartRoutine(recordEnd(realEnd, time, RealSeconds{0.99f}));
    for (int i = 0; i < 120; ++i) Frame(1.0f / 60);
    // 0.99 s of 1/60 s frames is over in the 60th frame.
    EXPECT_EQ(scaledEnd - start, 60);
    EXPECT_EQ(realEnd - start, 60);
}

TEST_F(RoutineTest, UntilAndWaitingForAnotherRoutine) {
    bool gate = false, childDone = false, parentDone = false;
    auto child = [](bool& gate, bool& done) -> Routine {
        co_await Until{[&gate] { return gate; }};
        done = true;
    };
    // The captured child lives in this closure, not in the coroutine frame, so the closure must
    // outlast the routine; a named local does.
    auto parent = [child](bool& gate, bool& childDone, bool& parentDone) -> Routine {
        co_await child(gate, childDone);
        parentDone = true;
    };
    owner.StartRoutine(parent(gate, childDone, parentDone));
    Frame();
    Frame();
    EXPECT_FALSE(childDone);
    gate = true;
    Frame();
    EXPECT_TRUE(childDone);
    // The parent is given one more frame to resume after its child; whether it resumed earlier is
    // not checked.
    Frame();
    EXPECT_TRUE(parentDone);
}

TEST_F(RoutineTest, StoppedWithItsOwner) {
    int ticks = 0;
    auto forever = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    RoutineHandle h = owner.StartRoutine(forever(ticks));
    Frame();
    host.SetActive(false);
    EXPECT_FALSE(h);
    Frame();
    // One tick came at the start and one in the first frame; the frame after deactivation adds
    // none.
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, StopFromInsideItselfEndsAtTheNextWait) {
    int after = 0;
    RoutineHandle self;
    auto r = [](Behaviour& owner, RoutineHandle& self, int& after) -> Routine {
        // The first step runs inside StartRoutine, before its result is assigned to self. Waiting
        // a frame makes the handle valid by the time it is used.
        co_await NextFrame{};
        owner.StopRoutine(self);
        ++after;  // the rest of this step still runs
        co_await NextFrame{};
        ++after;
    };
    self = owner.StartRoutine(r(owner, self, after));
    Frame();
    Frame();
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(self);
}

// A nested routine is part of the one that awaits it; a routine awaited by its handle is not.
TEST_F(RoutineTest, StoppingARoutineStopsWhatItNestsButNotWhatItWaitsForByHandle) {
    int ticks = 0;
    auto forever = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    auto middle = [forever](int& ticks) -> Routine { co_await forever(ticks); };
    auto outer = [middle](int& ticks) -> Routine { co_await middle(ticks); };
    RoutineHandle nesting = owner.StartRoutine(outer(ticks));
    Frame();
    owner.StopRoutine(nesting);
    // Counted after the stop, so any later tick must come from a nested routine that survived.
    const int atStop = ticks;
    Frame();
    Frame();
    EXPECT_EQ(ticks, atStop) << "the routine nested two deep ended with the outer one";

    int apart = 0;
    RoutineHandle other = owner.StartRoutine(forever(apart));
    auto waiter = [](const RoutineHandle& other) -> Routine { co_await other; };
    RoutineHandle waiting = owner.StartRoutine(waiter(other));
    // Stopped while still suspended on the other handle, so ending the waiter must not reach
    // through that handle.
    owner.StopRoutine(waiting);
    Frame();
    EXPECT_TRUE(other) << "a routine started on its own outlives one that waited for it";
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutines) {
    host.SetActive(false);
    auto r = []() -> Routine { co_return; };
    EXPECT_FALSE(owner.StartRoutine(r()));
}

}  // namespace
}  // namespace eng
