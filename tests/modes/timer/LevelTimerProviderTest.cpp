/*
 * Checks how elapsed time is split into play, ad and total counters. The fixture injects the timer
 * once its signals are bound, then the tests move the clock by hand and send ad signals. Total
 * time grows even in a pause, ad time grows between an ad's start and its end, and play time grows
 * when no ad runs and the timer is not paused. Saves and resets must leave the first-open date
 * alone.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "core/logic/LogicSignals.h"
#include "modes/timer/LevelTimerProvider.h"
#include "platform/reflect/JsonReflect.h"
#include "services/saves/SaveSignals.h"
#include "tests/modes/RunServicesFixture.h"

namespace mg::test {
namespace {

class LevelTimer : public ::testing::Test, public RunServicesFixture {
 protected:
  LevelTimer() {
    // Bound before Inject, which fills the timer from the injector.
    injector.Bind<SaveRequested>().ToValue(saveRequested);
    injector.Bind<LogicComponentStarted>().ToValue(started);
    saveRequested.AddListener(listening, saves, [](int& n, const SaveType&) { ++n; });
    injector.Inject(timer);
  }

  SaveRequested saveRequested;
  LogicComponentStarted started;
  int saves = 0;
  // Declared after the signal and the counter, so it is destroyed before them and the listener is
  // gone while both still exist.
  Lifetime listening;
  LevelTimerProvider timer;
};

TEST_F(LevelTimer, CountsRealTimeIntoPlayAdsAndTotal) {
  struct Case {
    const char* what;
    bool paused;
    bool ad;
    float play, adTime, total;
  };
  const Case cases[] = {
      {"a run with no ad", false, false, 30, 0, 30},
      {"an ad during a run", false, true, 0, 30, 30},
      {"an interstitial while paused", true, true, 0, 30, 30},
      {"the menu", true, false, 0, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one timer, so each starts from zero.
    timer.Reset(0, 0, 0);
    c.paused ? timer.Pause() : timer.Unpause();
    if (c.ad) interstitialStarted.Dispatch("Lost");
    clock.SetTimeScale(0.25);  // the game's time scale does not count
    Seconds(30, 0.5);
    if (c.ad) interstitialWatched.Dispatch(AdWatchResult::Closed, "Lost");
    EXPECT_NEAR(timer.PlayTime(), c.play, 1e-3);
    EXPECT_NEAR(timer.AdTime(), c.adTime, 1e-3);
    EXPECT_NEAR(timer.TotalTime(), c.total, 1e-3);
  }
}

TEST_F(LevelTimer, StartsPausedAndFollowsRewardedAdsWhateverTheirResult) {
  EXPECT_TRUE(timer.Paused());
  Seconds(2, 0.5);
  EXPECT_EQ(timer.PlayTime(), 0);
  EXPECT_NEAR(timer.TotalTime(), 2, 1e-4);
  timer.Unpause();
  rewardedStarted.Dispatch("Headstart");
  Seconds(3, 0.5);
  // Even a result of NotAvailable ends the ad: 3 seconds count as ad time and the next 1 as play
  // time.
  rewardedWatched.Dispatch(AdWatchResult::NotAvailable, "Headstart");
  Seconds(1, 0.5);
  EXPECT_NEAR(timer.AdTime(), 3, 1e-4);
  EXPECT_NEAR(timer.PlayTime(), 1, 1e-4);
}

TEST_F(LevelTimer, TheFirstOpenIsKeptThroughSavesAndResetsAndSavesAskForAWrite) {
  timer.PrepareInitial();
  const UtcTime firstOpen = clock.UtcNow();
  EXPECT_EQ(timer.FirstOpen(), firstOpen);
  timer.Unpause();
  Seconds(5, 0.5);
  // Moves the date 30 hours on, so a first open stamped again by a save would show.
  clock.SetUtcNow(firstOpen + std::chrono::hours(30));
  timer.SaveTimer();
  EXPECT_EQ(saves, 1);
  // The arguments are total, play and ad, as the saved record below shows.
  timer.Reset(1, 2, 3);
  timer.SaveTimer();
  const LevelTimerSave saved = timer.Serialize();
  EXPECT_EQ(saved.FirstOpen, firstOpen);
  EXPECT_EQ(saved.TotalTime, 1);
  EXPECT_EQ(saved.PlayTime, 2);
  EXPECT_EQ(saved.AdTime, 3);

  // A later launch takes the stored record; the counters start again from 0.
  LevelTimerProvider later;
  injector.Inject(later);
  LevelTimerSave read;
  ASSERT_TRUE(ReadJson(WriteJson(saved), read).Ok());
  ASSERT_TRUE(later.Deserialize(read, clock.UtcNow()));
  EXPECT_EQ(later.FirstOpen(), firstOpen);
  EXPECT_EQ(later.TotalTime(), 0);
  const Json stored = WriteJson(saved);
  for (const char* member : {"PlayTime", "AdTime", "TotalTime", "FirstOpen"}) EXPECT_TRUE(stored.contains(member)) << member;
}

}  // namespace
}  // namespace mg::test
