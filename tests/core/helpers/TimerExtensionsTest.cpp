/*
 * Steps delayed and repeated calls frame by frame on a test clock and records when each action
 * runs. Two kinds are covered: routines on the runner, which end when the watched Lifetime is
 * destroyed, and CallWithDelay, which waits on a timer and then runs on a pool worker. AsyncTools
 * has to be running for the second kind, so the fixture starts it before each test and stops it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/async/AsyncTools.h"
#include "core/helpers/TimerExtensions.h"
#include "platform/log/Log.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

struct TimerExtensionsFixture : ::testing::Test {
  TestClock clock;
  MainThreadDispatcher dispatcher;
  ThreadPool pool{1};
  Timers timers{clock};
  RoutineRunner runner{clock};
  NextFrameHelper nextFrame{runner};

  void SetUp() override { AsyncTools::Start({dispatcher, pool, timers, nextFrame, clock}); }
  void TearDown() override {
    pool.Shutdown();
    AsyncTools::Stop();
  }
  // The clock moves first, so timers and routines in the same frame see the new time.
  void Frame(double seconds = 1.0 / 60) {
    clock.Frame(seconds);
    timers.Check();
    dispatcher.RunUpdate();
    runner.RunRoutines();
  }
};

TEST_F(TimerExtensionsFixture, ExecuteInNextFrameRunsExactlyOneUpdateLater) {
  std::vector<std::int64_t> ranAt;
  Lifetime owner;
  Extensions::ExecuteInNextFrame(runner, owner.Watch(), [&] { ranAt.push_back(clock.FrameCount()); });
  Extensions::ExecuteInNextFrame(runner, owner.Watch(), nullptr);  // no action: just ends
  EXPECT_TRUE(ranAt.empty());
  Frame();
  Frame();
  // Scheduled at frame 0, the action runs at frame 1 and not again at frame 2.
  EXPECT_EQ(ranAt, (std::vector<std::int64_t>{1}));
  EXPECT_EQ(runner.Count(), 0u);

  auto gone = std::make_unique<Lifetime>();
  Extensions::ExecuteInNextFrame(runner, gone->Watch(), [&] { ranAt.push_back(-1); });
  // Destroying the Lifetime before the frame comes cancels the pending action.
  gone.reset();
  Frame();
  EXPECT_EQ(ranAt.size(), 1u);
}

TEST_F(TimerExtensionsFixture, PeriodicalRunsAtOnceThenEveryDelayUntilItsObjectGoes) {
  std::vector<std::int64_t> ranAt;
  auto object = std::make_unique<Lifetime>();
  Extensions::ExecutePeriodically(runner, object->Watch(), 0.5f, [&] { ranAt.push_back(clock.FrameCount()); });
  EXPECT_EQ(ranAt, (std::vector<std::int64_t>{0}));
  for (int i = 0; i < 10; ++i) Frame(0.25);
  // With frames of 0.25 s a delay of 0.5 s is two frames, and the first run happens inside the
  // call, at frame 0.
  EXPECT_EQ(ranAt, (std::vector<std::int64_t>{0, 2, 4, 6, 8, 10}));
  object.reset();
  for (int i = 0; i < 10; ++i) Frame(0.25);
  EXPECT_EQ(ranAt.size(), 6u);
  EXPECT_EQ(runner.Count(), 0u);

  // Started on another owner, the routine still ends at its first check after the object goes.
  auto watched = std::make_unique<Lifetime>();
  int runs = 0;
  // The runner's own watch never ends here, so only the check inside the routine can stop it. It
  // runs once at the start and once in the first frame, hence 2.
  runner.Start(LifetimeWatch::Forever(), Extensions::PeriodicalCoroutine(watched->Watch(), [&] { ++runs; }, 0.0f));
  Frame();
  watched.reset();
  Frame();
  Frame();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TimerExtensionsFixture, CallWithDelayRunsOnceOnAWorkerAfterWholeMilliseconds) {
  std::atomic<int> calls{0};
  std::thread::id ranOn;
  Extensions::CallWithDelay([&] {
    ranOn = std::this_thread::get_id();
    ++calls;
  }, 250.9f);
  // 250.9 ms is cut to 250. At 249.9 ms nothing may run; the 0.0002 s added later make 250.1 ms,
  // which is enough.
  Frame(0.2499);
  Frame(0.0);
  // This works as a barrier only because the pool has a single worker.
  pool.Run([] {}).Wait();  // anything posted to the single worker has run by now
  EXPECT_EQ(calls.load(), 0);
  Frame(0.0002);
  // A further second shows that the call does not repeat.
  Frame(1.0);
  pool.Run([] {}).Wait();
  EXPECT_EQ(calls.load(), 1);
  EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(TimerExtensionsFixture, CallWithDelayFailureIsLoggedNotFatal) {
  LogCapture log;
  SetLogToStderr(false);
  Extensions::CallWithDelay([] { throw std::runtime_error("delayed call broke"); }, 10);
  Frame(0.01);
  pool.Run([] {}).Wait();
  // Put back because the setting is global.
  SetLogToStderr(true);
  EXPECT_EQ(log.Count("delayed call broke"), 1);
}

}  // namespace
}  // namespace mg::test
