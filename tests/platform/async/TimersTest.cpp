/*
 * Drives timers from hand-stepped clocks, so no test sleeps. A test registers callbacks, moves the
 * clock with a frame and calls Check, which is when due callbacks run; moving the clock alone
 * fires nothing. The cases cover the due boundary, real against scaled time, cancelling, firing
 * order and callbacks that throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/Timers.h"
#include "platform/log/Log.h"
#include "platform/time/SteppedClock.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

TEST(TimersTest, FiresOnTheClockNotBefore) {
  struct Case {
    double advance;
    bool fired;
  };
  // The boundary is inclusive: with a delay of 5.0 a frame of 4.999 is too early, while exactly
  // 5.0 fires.
  for (const Case c : {Case{4.999, false}, Case{5.0, true}, Case{5.001, true}}) {
    TestClock clock;
    Timers timers(clock);
    int fired = 0;
    timers.After(5.0, LifetimeWatch::Forever(), [&] { ++fired; });
    clock.Frame(c.advance);
    timers.Check();
    EXPECT_EQ(fired, c.fired ? 1 : 0) << c.advance;
    // By now all three cases are past 5.0, so the early one catches up to 1 and the other two must
    // not fire again.
    clock.Frame(1.0);
    timers.Check();
    EXPECT_EQ(fired, 1) << "a timer fires once";
  }
}

TEST(TimersTest, DelayTaskFinishesAfterItsMillisecondsOfRealTime) {
  TestClock clock;
  clock.SetTimeScale(0.0);  // real-time waits ignore the pause
  Timers timers(clock);
  Task<void> delay = timers.Delay(5000);
  clock.Frame(4.999);
  timers.Check();
  EXPECT_FALSE(delay.IsCompleted());
  // 4.999 + 0.002 = 5.001 s, just past the 5000 ms delay.
  clock.Frame(0.002);
  timers.Check();
  EXPECT_TRUE(delay.IsCompleted());
  EXPECT_EQ(timers.Pending(), 0u);
}

TEST(TimersTest, ScaledTimerStopsWhilePaused) {
  TestClock clock;
  Timers timers(clock);
  int fired = 0;
  // Scaled time stands still at scale 0, so the 10 s frame adds nothing and the full 1.0 s is
  // still to run afterwards.
  timers.After(1.0, LifetimeWatch::Forever(), [&] { ++fired; }, TimerTime::Scaled);
  clock.SetTimeScale(0.0);
  clock.Frame(10.0);
  timers.Check();
  EXPECT_EQ(fired, 0);
  clock.SetTimeScale(1.0);
  clock.Frame(1.0);
  timers.Check();
  EXPECT_EQ(fired, 1);
}

TEST(TimersTest, CancelOwnersAndOrder) {
  TestClock clock;
  Timers timers(clock);
  std::vector<std::string> seen;
  auto owner = std::make_unique<Lifetime>();
  Lifetime other;
  timers.After(0.3, LifetimeWatch::Forever(), [&] { seen.push_back("late"); });
  timers.After(0.1, LifetimeWatch::Forever(), [&] { seen.push_back("early"); });
  timers.After(0.1, owner->Watch(), [&] { seen.push_back("owner gone"); });
  timers.After(0.1, other.Watch(), [&] { seen.push_back("cancelled with its owner"); });
  TimerId cancelled = timers.After(0.2, LifetimeWatch::Forever(), [&] { seen.push_back("cancelled"); });
  // A timer created inside a callback waits for the next Check even with a zero delay, so a
  // callback that re-arms itself cannot keep one Check going for ever.
  timers.After(0.0, LifetimeWatch::Forever(), [&] {
    seen.push_back("zero");
    timers.After(0.0, LifetimeWatch::Forever(), [&] { seen.push_back("made by a callback"); });
  });
  EXPECT_TRUE(timers.Cancel(cancelled));
  // The id is spent after the first cancel, so the second reports false.
  EXPECT_FALSE(timers.Cancel(cancelled));
  timers.CancelAll(other.Watch());
  owner.reset();
  // One frame passes every delay at once, so the order seen comes from the due times 0.0, 0.1 and
  // 0.3 and not from the order of registration.
  clock.Frame(1.0);
  timers.Check();
  EXPECT_EQ(seen, (std::vector<std::string>{"zero", "early", "late"}));
  timers.Check();
  EXPECT_EQ(seen.back(), "made by a callback");
}

TEST(TimersTest, ThrowingCallbackIsLoggedAndOthersFire) {
  LogCapture log;
  SetLogToStderr(false);
  TestClock clock;
  Timers timers(clock);
  int fired = 0;
  timers.After(0.0, LifetimeWatch::Forever(), [] { throw std::runtime_error("timer broke"); });
  timers.After(0.0, LifetimeWatch::Forever(), [&] { ++fired; });
  // Zero delays are due without moving the clock.
  timers.Check();
  SetLogToStderr(true);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(log.Count("timer broke"), 1);
}

TEST(TimersTest, SteppedClockFiresAtTheFrameThatReachesTheDelay) {
  SteppedClock clock;
  Timers timers(clock);
  std::int64_t firedAt = -1;
  timers.After(5.0, LifetimeWatch::Forever(), [&] { firedAt = clock.FrameCount(); });
  for (int i = 0; i < 400; ++i) {
    clock.BeginFrame();
    timers.Check();
  }
  // 5.0 s at 60 frames a second is 300 frames; the loop runs on to 400, so firing late would show
  // as a larger number.
  EXPECT_EQ(firedAt, 300);
}

}  // namespace
}  // namespace mg::test
