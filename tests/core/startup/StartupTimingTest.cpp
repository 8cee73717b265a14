/*
 * Checks the two analytics events sent around the start of the game and the static stopwatch that
 * supplies the figure in the second. A dispatched signal goes through the binder to its command,
 * which reports to a tracker that turns each event into one line of text. Time moves only when a
 * test advances the clock. Because the stopwatch is static, the fixture resets it both before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/SendGameStartedAnalyticsCommand.h"
#include "core/startup/SendSplashShownAnalyticsCommand.h"
#include "core/startup/TimeTrackerBeforeGameStart.h"
#include "platform/log/Log.h"
#include "platform/signals/CommandBinder.h"
#include "platform/signals/Signal.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

// Flattens the overloads into strings, so a whole sequence of events can be compared with one
// vector. The contents of parameter lists and business events are dropped.
class RecordingTracker : public IAnalyticsEventTracker {
 public:
  void TrackGameEvent(std::string_view name) override { events.push_back(std::string(name)); }
  void TrackGameEvent(std::string_view name, std::string_view parameter, int value) override {
    events.push_back(std::string(name) + " " + std::string(parameter) + "=" + std::to_string(value));
  }
  void TrackGameEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
    events.push_back(std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
  }
  void TrackGameEvent(std::string_view name, const AnalyticsParameters&) override {
    events.push_back(std::string(name) + " {...}");
  }
  void TrackBusinessEvent(std::string_view, double, const SpendingInfo&, std::string_view, std::string_view,
                          std::string_view) override {
    events.push_back("business");
  }
  std::vector<std::string> events;
};

class SplashShown : public ::mg::Signal<> {};
class GameStartedForAnalytics : public ::mg::Signal<> {};

class StartupTimingTest : public ::testing::Test {
 protected:
  StartupTimingTest() {
    TimeTrackerBeforeGameStart::Reset();
    injector.Bind<IAnalyticsEventTracker>().ToValue(tracker);
    injector.Bind<IClock>().ToValue(clock);
    binder.Bind<SplashShown>().To<SendSplashShownAnalyticsCommand>();
    binder.Bind<GameStartedForAnalytics>().To<SendGameStartedAnalyticsCommand>();
  }
  ~StartupTimingTest() override { TimeTrackerBeforeGameStart::Reset(); }

  // The binder is declared last, so it is built after the tracker, clock and injector and
  // destroyed before them.
  std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
  TestClock clock;
  Injector injector;
  CommandBinder binder{injector};
};

TEST_F(StartupTimingTest, TheGameStartEventCarriesTheRealTimeSinceTheTimerStarted) {
  injector.Get<SplashShown>()->Dispatch();
  clock.SetTimeScale(0.5);  // the stopwatch runs on real time
  TimeTrackerBeforeGameStart::StartTimer(clock);
  // 1.2505 s is 1250.5 ms and is reported as 1250; at half speed the scaled time would give only
  // 625.
  clock.Frame(1.2505);
  injector.Get<GameStartedForAnalytics>()->Dispatch();
  EXPECT_EQ(tracker->events, (std::vector<std::string>{"BeforeSplashScreen", "LevelStarted time_ms=1250"}));
  // Stopped: later reads give the same figure.
  clock.Frame(3);
  EXPECT_EQ(TimeTrackerBeforeGameStart::StopTimer(clock), 1250);
  TimeTrackerBeforeGameStart::StartTimer(clock);  // a new stopwatch
  clock.Frame(0.1);
  // The second run counts from zero: continuing the first would give 1350.
  EXPECT_EQ(TimeTrackerBeforeGameStart::StopTimer(clock), 100);
}

TEST_F(StartupTimingTest, StoppingATimerNeverStartedReportsZeroAndWarns) {
  LogCapture log;
  clock.Frame(5);
  // Five seconds have passed on the clock, but without a start there is nothing to measure from;
  // the event is still sent, with zero.
  injector.Get<GameStartedForAnalytics>()->Dispatch();
  EXPECT_EQ(tracker->events, std::vector<std::string>{"LevelStarted time_ms=0"});
  EXPECT_TRUE(log.Contains("never started"));
}

}  // namespace
}  // namespace mg::test
