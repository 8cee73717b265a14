/*
 * Steps coroutines through a runner with clocks moved by hand, so timed waits end in known frames.
 * Start runs a routine up to its first real wait; after that it moves only when RunRoutines is
 * called, and a next-update wait takes a new frame. A routine ends by returning, throwing, being
 * stopped or losing its owner, and the runner's count must then fall back to 0. The small routines
 * write their steps into lists owned by the tests, which have to live as long as the routines use
 * them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/ThreadPool.h"
#include "platform/log/Log.h"
#include "platform/time/SteppedClock.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

using Steps = std::vector<std::string>;

Routine Counting(Steps& steps, int updates) {
  steps.push_back("first");
  for (int i = 0; i < updates; ++i) {
    co_await NextUpdate{};
    steps.push_back("step" + std::to_string(i + 1));
  }
}

// The clock and the result are references kept in the coroutine, so both must live until it ends.
// The frame count tells exactly when the wait was over.
Routine WaitsScaled(double seconds, std::int64_t& resumedAt, const IClock& clock) {
  co_await WaitSeconds{seconds};
  resumedAt = clock.FrameCount();
}

Routine WaitsUnscaled(double seconds, std::int64_t& resumedAt, const IClock& clock) {
  co_await WaitUnscaledSeconds{seconds};
  resumedAt = clock.FrameCount();
}

struct RoutineFixture : ::testing::Test {
  SteppedClock clock;
  MainThreadDispatcher dispatcher;
  RoutineRunner runner{clock};
  // One whole frame: the clock moves first, since waits are measured against it, then come
  // updates, routines and late updates.
  void Frame() {
    clock.BeginFrame();
    dispatcher.RunUpdate();
    runner.RunRoutines();
    dispatcher.RunLateUpdate();
  }
};

TEST_F(RoutineFixture, FirstStepRunsInsideStartThenOneStepPerUpdate) {
  Steps steps;
  RoutineHandle handle = runner.Start(LifetimeWatch::Forever(), Counting(steps, 2));
  EXPECT_EQ(steps, (Steps{"first"}));
  EXPECT_TRUE(runner.IsRunning(handle));
  runner.RunRoutines();  // the same update: a next-update wait is not over yet
  EXPECT_EQ(steps.size(), 1u);
  Frame();
  EXPECT_EQ(steps, (Steps{"first", "step1"}));
  Frame();
  EXPECT_EQ(steps.back(), "step2");
  EXPECT_FALSE(runner.IsRunning(handle));
  EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineFixture, ThousandUpdatesOfScaledAndUnscaledWaits) {
  // Each case starts a wait at frame 0 and names the frame it must resume in.
  struct Case {
    double seconds;
    bool scaled;
    double scale;
    std::int64_t expected;  // -1: not within the thousand updates
  };
  // The expected frames fit steps of 1/60 second: 2.5 seconds take 150 frames. At scale 0.5 a
  // scaled second takes 120 frames, at scale 0 it does not end, and unscaled waits ignore the
  // scale. Zero and negative waits still cost one frame.
  const Case cases[] = {
      {0.0, true, 1.0, 1},     {-1.0, true, 1.0, 1},   {1.0 / 60, true, 1.0, 1},
      {1.0, true, 1.0, 60},    {1.0, false, 1.0, 60},  {2.5, true, 1.0, 150},
      {10.0, true, 1.0, 600},  {1.0, true, 0.0, -1},   {1.0, false, 0.0, 60},
      {1.0, true, 0.5, 120},   {5.0, false, 0.5, 300}, {0.0, true, 0.0, 1},
  };
  for (const Case& c : cases) {
    SteppedClock stepped;
    RoutineRunner local(stepped);
    stepped.SetTimeScale(c.scale);
    std::int64_t resumedAt = -1;
    local.Start(LifetimeWatch::Forever(), c.scaled ? WaitsScaled(c.seconds, resumedAt, stepped)
                                                   : WaitsUnscaled(c.seconds, resumedAt, stepped));
    for (int i = 0; i < 1000; ++i) {
      stepped.BeginFrame();
      local.RunRoutines();
    }
    EXPECT_EQ(resumedAt, c.expected) << c.seconds << (c.scaled ? " scaled" : " unscaled") << " at scale " << c.scale;
  }
}

TEST_F(RoutineFixture, OwnerGoneMeansNeverResumedAgain) {
  Steps steps;
  auto owner = std::make_unique<Lifetime>();
  runner.Start(owner->Watch(), Counting(steps, 5));
  Frame();
  owner.reset();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(steps, (Steps{"first", "step1"}));
  EXPECT_EQ(runner.Count(), 0u);

  Lifetime ended;
  ended.End();
  Steps none;
  runner.Start(ended.Watch(), Counting(none, 1));
  EXPECT_TRUE(none.empty());  // an owner already gone runs nothing, not even the first step
}

// Takes its handle by reference, because the first step runs inside Start, before the caller has a
// handle to give. The wait ahead of Stop lets that assignment happen first. Stop does not cut the
// running step short; it keeps the next wait from being resumed.
Routine StopsItself(RoutineRunner& runner, RoutineHandle& self, Steps& steps) {
  steps.push_back("start");
  co_await NextUpdate{};
  runner.Stop(self);
  steps.push_back("after stop in the same step");
  co_await NextUpdate{};
  steps.push_back("never");
}

TEST_F(RoutineFixture, StopByHandleAndByOwner) {
  Steps a, b, c, self;
  Lifetime owner;
  RoutineHandle first = runner.Start(owner.Watch(), Counting(a, 5));
  runner.Start(owner.Watch(), Counting(b, 5));
  runner.Start(LifetimeWatch::Forever(), Counting(c, 2));
  RoutineHandle selfHandle;
  selfHandle = runner.Start(LifetimeWatch::Forever(), StopsItself(runner, selfHandle, self));
  runner.Stop(first);
  Frame();
  // Ends b after one frame; a was stopped by its handle before any, and c belongs to another owner
  // and goes on.
  runner.StopAll(owner.Watch());
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(a, (Steps{"first"}));
  EXPECT_EQ(b, (Steps{"first", "step1"}));
  EXPECT_EQ(c.size(), 3u);
  EXPECT_EQ(self, (Steps{"start", "after stop in the same step"}));
  EXPECT_EQ(runner.Count(), 0u);
}

Routine Child(Steps& steps, bool fail) {
  steps.push_back("child first");
  co_await NextUpdate{};
  steps.push_back("child second");
  if (fail) throw std::runtime_error("child failed");
}

Routine Instant(Steps& steps) {
  steps.push_back("instant");
  co_return;
}

// Instant does not suspend, so the parent goes on in the same step. Child does suspend, and its
// exception comes out of the parent's co_await as it would from a plain call.
Routine Parent(Steps& steps, bool childFails) {
  steps.push_back("parent first");
  co_await Instant(steps);
  steps.push_back("parent after instant");
  try {
    co_await Child(steps, childFails);
  } catch (const std::runtime_error& error) {
    steps.push_back(std::string("caught ") + error.what());
  }
  steps.push_back("parent after child");
}

TEST_F(RoutineFixture, NestedRoutinesRunAsCallsAndPassTheirExceptionUp) {
  Steps steps;
  runner.Start(LifetimeWatch::Forever(), Parent(steps, false));
  EXPECT_EQ(steps, (Steps{"parent first", "instant", "parent after instant", "child first"}));
  Frame();
  EXPECT_EQ(steps, (Steps{"parent first", "instant", "parent after instant", "child first", "child second",
                          "parent after child"}));

  Steps failing;
  runner.Start(LifetimeWatch::Forever(), Parent(failing, true));
  Frame();
  EXPECT_EQ(failing.back(), "parent after child");
  EXPECT_EQ(failing[failing.size() - 2], "caught child failed");
}

Routine ThrowsAfter(int updates) {
  for (int i = 0; i < updates; ++i) co_await NextUpdate{};
  throw std::runtime_error("routine broke");
}

TEST_F(RoutineFixture, ThrowingRoutineIsLoggedAndEnds) {
  LogCapture log;
  SetLogToStderr(false);
  Steps steps;
  // Throws inside Start, before any frame; the exception is logged and must not reach this test.
  runner.Start(LifetimeWatch::Forever(), ThrowsAfter(0));
  runner.Start(LifetimeWatch::Forever(), ThrowsAfter(1));
  runner.Start(LifetimeWatch::Forever(), Counting(steps, 2));
  Frame();
  Frame();
  SetLogToStderr(true);
  EXPECT_EQ(log.Count("routine broke"), 2);
  // These are first, step1 and step2: the routines that threw did not hold up this one.
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_EQ(runner.Count(), 0u);
}

// Takes the predicate by value and moves it into the wait, so the temporary passed by the caller
// may go.
Routine WaitsFor(std::function<bool()> predicate, Steps& steps) {
  co_await WaitUntil{std::move(predicate)};
  steps.push_back("done");
}

Routine WaitsOnTask(Task<int> task, int& value) { value = co_await task; }

TEST_F(RoutineFixture, WaitUntilAndTaskWaits) {
  Steps already, later;
  bool flag = false;
  runner.Start(LifetimeWatch::Forever(), WaitsFor([] { return true; }, already));
  EXPECT_EQ(already.size(), 1u);  // already true: goes on at once
  runner.Start(LifetimeWatch::Forever(), WaitsFor([&] { return flag; }, later));
  Frame();
  EXPECT_TRUE(later.empty());
  flag = true;
  Frame();
  EXPECT_EQ(later.size(), 1u);

  int finished = 0;
  runner.Start(LifetimeWatch::Forever(), WaitsOnTask(Task<int>::FromResult(4), finished));
  EXPECT_EQ(finished, 4);

  ThreadPool pool(1);
  TaskCompletionSource<int> source;
  int fromWorker = 0;
  runner.Start(LifetimeWatch::Forever(), WaitsOnTask(source.GetTask(), fromWorker));
  pool.Post([source] { source.SetResult(11); });
  // Makes sure the worker has set the result, so the 0 below shows that a finished task alone does
  // not resume a routine.
  source.GetTask().Wait();
  EXPECT_EQ(fromWorker, 0);  // routines only move in the routine phase
  Frame();
  EXPECT_EQ(fromWorker, 11);
}

TEST_F(RoutineFixture, RoutineStartedDuringAPassWaitsForTheNextPass) {
  Steps outer, inner;
  dispatcher.AddUpdate(LifetimeWatch::Forever(), [&] {
    if (outer.empty()) outer.push_back("started");
  });
  // The lambda has parameters and no captures: a coroutine would reach captures through the lambda
  // object, which is destroyed at the end of this statement, while parameters are held in the
  // coroutine's own frame.
  runner.Start(LifetimeWatch::Forever(), [](RoutineRunner& r, Steps& s) -> Routine {
    co_await NextUpdate{};
    r.Start(LifetimeWatch::Forever(), Counting(s, 1));
  }(runner, inner));
  Frame();
  // The new routine's first step runs at once inside Start, but its next-update wait is not served
  // by the pass that started it.
  EXPECT_EQ(inner, (Steps{"first"}));
  Frame();
  EXPECT_EQ(inner, (Steps{"first", "step1"}));
}

}  // namespace
}  // namespace mg::test
