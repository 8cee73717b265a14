#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/time/RealClock.h"
#include "platform/time/SteppedClock.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(SteppedClockTest, EachFrameIsOneSixtiethOfRealTimeTimesTheScale) {
  SteppedClock clock;
  EXPECT_EQ(clock.FrameCount(), 0);
  EXPECT_EQ(clock.Time(), 0.0);
  for (int i = 0; i < 60; ++i) clock.BeginFrame();
  EXPECT_EQ(clock.FrameCount(), 60);
  EXPECT_NEAR(clock.Time(), 1.0, 1e-9);
  EXPECT_NEAR(clock.UnscaledTime(), 1.0, 1e-9);
  EXPECT_NEAR(clock.DeltaTime(), 1.0 / 60, 1e-12);

  clock.SetTimeScale(0.0);  // paused: game time stands, real time goes on
  for (int i = 0; i < 60; ++i) clock.BeginFrame();
  EXPECT_NEAR(clock.Time(), 1.0, 1e-9);
  EXPECT_NEAR(clock.UnscaledTime(), 2.0, 1e-9);
  EXPECT_EQ(clock.DeltaTime(), 0.0);
  EXPECT_NEAR(clock.UnscaledDeltaTime(), 1.0 / 60, 1e-12);

  clock.SetTimeScale(2.0);
  for (int i = 0; i < 30; ++i) clock.BeginFrame();
  EXPECT_NEAR(clock.Time(), 2.0, 1e-9);
  EXPECT_NEAR(clock.UnscaledTime(), 2.5, 1e-9);
  EXPECT_EQ(clock.FrameCount(), 150);
}

TEST(SteppedClockTest, NegativeScaleCountsAsPause) {
  SteppedClock clock;
  clock.SetTimeScale(-1.0);
  EXPECT_EQ(clock.TimeScale(), 0.0);
  clock.BeginFrame();
  EXPECT_EQ(clock.Time(), 0.0);
}

TEST(SteppedClockTest, UtcNowIsStartPlusRealTimeElapsed) {
  const UtcTime start = SteppedClock::DefaultStartUtc() + seconds(5);
  SteppedClock a(start), b(start);
  a.SetTimeScale(0.0);  // the scale does not touch the date
  for (int i = 0; i < 120; ++i) {
    a.BeginFrame();
    b.BeginFrame();
  }
  EXPECT_EQ(a.UtcNow(), b.UtcNow());
  EXPECT_NEAR(std::chrono::duration<double>(a.UtcNow() - start).count(), 2.0, 1e-6);
  EXPECT_EQ(SteppedClock().UtcNow(), SteppedClock::DefaultStartUtc());
}

TEST(TestClockTest, AdvanceMovesTimeAndTheNextFrameReportsIt) {
  TestClock clock;
  clock.Advance(0.25);
  EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 0.25);
  EXPECT_EQ(clock.FrameCount(), 0);
  clock.SetTimeScale(0.5);
  clock.Advance(0.5);
  clock.BeginFrame();
  EXPECT_EQ(clock.FrameCount(), 1);
  EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 0.75);
  EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.5);
  EXPECT_DOUBLE_EQ(clock.Time(), 0.5);
  clock.BeginFrame();  // nothing advanced: a frame of zero length
  EXPECT_EQ(clock.DeltaTime(), 0.0);
  EXPECT_EQ(clock.FrameCount(), 2);
}

TEST(TestClockTest, SetUtcNowThenAdvanceMovesOnFromThere) {
  TestClock clock;
  const UtcTime set = UtcTime(seconds(1800000000));
  clock.Advance(3.0);
  clock.SetUtcNow(set);
  EXPECT_EQ(clock.UtcNow(), set);
  clock.Advance(1.5);
  EXPECT_EQ(clock.UtcNow(), set + milliseconds(1500));
}

TEST(RealClockTest, FramesMoveForwardAndUtcIsTheSystemTime) {
  RealClock clock;
  clock.BeginFrame();
  const double first = clock.UnscaledTime();
  clock.BeginFrame();
  EXPECT_GE(clock.UnscaledTime(), first);
  EXPECT_GE(clock.UnscaledDeltaTime(), 0.0);
  EXPECT_EQ(clock.FrameCount(), 2);
  const auto gap = clock.UtcNow() - std::chrono::system_clock::now();
  EXPECT_LT(std::chrono::abs(gap), seconds(5));
}

TEST(ClockTest, LocalNowShiftsUtcByTheMachineOffset) {
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  setenv("TZ", "XYZ-2", 1);  // two hours east of UTC, no time-zone data needed
  tzset();
  TestClock clock(UtcTime(seconds(1704067200)));
  const LocalTime local = clock.LocalNow();
  EXPECT_EQ(local.time_since_epoch() - clock.UtcNow().time_since_epoch(), std::chrono::hours(2));
  if (old) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace mg::test
