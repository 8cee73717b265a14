// The advertiser's rules in front of a scripted provider: the interstitial gate, the cooldown,
// the order of signals and mutes, placements, the banner and the availability poll.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/services/ads/AdsFixture.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One request against the gate: the state before it and the answer it must get.
struct GateCase {
  const char* name;
  bool disabled;
  bool ready;
  float cooldown;
  // Seconds from the end of an earlier interstitial to the request; negative: no earlier ad.
  double sincePrevious;
  AdWatchResult expected;
};

// Each row gets a fresh world, optionally plays one interstitial to start the cooldown, then makes
// the request under test. The result, the mute balance and the full log are checked together.
TEST(AdvertiserTest, InterstitialGateTable) {
  // The rows also fix the precedence. Disabled wins although an ad is ready or a cooldown is
  // running, and an ad that isn't ready is reported as OnCooldown even when the cooldown is 0.
  const GateCase cases[] = {
      {"ads disabled", true, true, 0, -1, AdWatchResult::Disabled},
      {"the first ad is never on cooldown", false, true, 60, -1, AdWatchResult::Watched},
      {"within the cooldown", false, true, 60, 59.5, AdWatchResult::OnCooldown},
      {"an elapsed time equal to the cooldown passes", false, true, 60, 60, AdWatchResult::Watched},
      {"cooldown 0 and none ready: OnCooldown, never NotAvailable", false, false, 0, -1, AdWatchResult::OnCooldown},
      {"disabled comes before the cooldown", true, true, 60, 1, AdWatchResult::Disabled},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    AdWorld world;
    world.config->General.InterstitialGlobalCD = c.cooldown;
    // Ready regardless of the row, so that the earlier interstitial can play; the row's own value
    // is set afterwards.
    world.provider->interstitialReady = true;
    if (c.sincePrevious >= 0) {
      Task<AdWatchResult> earlier = world.Ads().ShowInterstitialAd("WaveNum");
      world.provider->Finish(AdWatchResult::Watched);
      // Completes the earlier ad with no time passing, so the cooldown is measured from exactly
      // this moment. The rows with 59.5 and 60 against a cooldown of 60 depend on that.
      world.Step(0);
      ASSERT_TRUE(earlier.IsCompleted());
      // Moves the clock alone, without running timers or routines.
      world.clock.Frame(c.sincePrevious);
    }
    world.provider->interstitialReady = c.ready;
    // Set after the earlier ad, which would otherwise be refused itself and start no cooldown.
    world.disabler->disabled = c.disabled;
    // Throws away the lines of the earlier ad, leaving those of the request under test.
    world.TakeLog();
    // The earlier ad may already have muted once, so the check below compares with this count and
    // not with 0.
    const int mutesBefore = world.sounds->mutes;

    Task<AdWatchResult> ad = world.Ads().ShowInterstitialAd("Lost");
    // Ends the show if the gate let it through; a refused request has left nothing pending.
    world.provider->Finish(AdWatchResult::Watched);
    world.Step(0);

    ASSERT_TRUE(ad.IsCompleted());
    EXPECT_EQ(ad.Result(), c.expected);
    EXPECT_EQ(world.sounds->depth, 0);
    const std::vector<std::string> log = world.TakeLog();
    if (c.expected == AdWatchResult::Disabled) {
      EXPECT_THAT(log, IsEmpty()) << "no signal and no sound change";
      EXPECT_EQ(world.sounds->mutes, mutesBefore);
    } else if (c.expected == AdWatchResult::OnCooldown) {
      EXPECT_THAT(log, ElementsAre("InterstitialAdSuspended(Lost)"));
    } else {
      // The request is announced before the mute and the provider call, Started follows the
      // provider call, and sound is back before the result is announced.
      EXPECT_THAT(log, ElementsAre("InterstitialAdRequested(true, Lost)", "mute", "provider interstitial Lost",
                                   "InterstitialAdStarted(Lost)", "unmute", "InterstitialAdWatched(Watched, Lost)"));
    }
  }
}

// Availability is probed on both sides of the 30 s limit. An end that restarts the cooldown blocks
// interstitials at 29 s and allows them at 30 s; one that doesn't leaves them available at both.
TEST(AdvertiserTest, EveryInterstitialEndRestartsTheCooldownButOnlyAWatchedRewardedAdDoes) {
  struct Case {
    const char* name;
    bool rewarded;
    AdWatchResult result;
    bool restarts;
  };
  const Case cases[] = {
      {"interstitial NotAvailable", false, AdWatchResult::NotAvailable, true},
      {"interstitial Closed", false, AdWatchResult::Closed, true},
      {"interstitial Watched", false, AdWatchResult::Watched, true},
      {"rewarded Closed", true, AdWatchResult::Closed, false},
      {"rewarded NotAvailable", true, AdWatchResult::NotAvailable, false},
      {"rewarded Watched", true, AdWatchResult::Watched, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdWorld world;
    world.config->General.InterstitialGlobalCD = 30;
    // Ready when asked, gone when shown: the provider answers NotAvailable from its show.
    world.provider->interstitialReady = true;
    world.provider->rewardedReady = true;
    Task<AdWatchResult> first =
        c.rewarded ? world.Ads().ShowRewardedAd("Revive") : world.Ads().ShowInterstitialAd("WaveNum");
    // The show was accepted, so even NotAvailable arrives here as the late outcome of a pending
    // show.
    world.provider->Finish(c.result);
    world.Step(0);
    ASSERT_EQ(first.Result(), c.result);

    // With the provider ready, the answers below depend on the cooldown alone.
    world.provider->interstitialReady = true;
    world.clock.Frame(29);
    // At 29 s the answer is the opposite of `restarts`. A rewarded ad closed early leaves no
    // cooldown at all, since no interstitial came before it.
    EXPECT_EQ(world.Ads().HasInterstitialAndNotCapped("WaveNum"), !c.restarts);
    world.clock.Frame(1);
    EXPECT_TRUE(world.Ads().HasInterstitialAndNotCapped("WaveNum"));
  }
}

// Ads are disabled, the cooldown is 1000 s and nothing is loaded, yet the request still reaches
// the provider.
TEST(AdvertiserTest, RewardedAdsAreNeverRefusedAndPlayTheirSignalsEvenWithNothingLoaded) {
  AdWorld world;
  world.disabler->disabled = true;
  world.config->General.InterstitialGlobalCD = 1000;

  Task<AdWatchResult> ad = world.Ads().ShowRewardedAd("Revive");

  // No step is needed, because the provider returned a task that was already complete.
  ASSERT_TRUE(ad.IsCompleted());
  EXPECT_EQ(ad.Result(), AdWatchResult::NotAvailable);
  EXPECT_THAT(world.TakeLog(), ElementsAre("RewardedAdRequested(false, Revive)", "mute", "provider rewarded Revive",
                                           "RewardedAdStarted(Revive)", "unmute", "RewardedAdWatched(NotAvailable, Revive)"));

  world.provider->rewardedReady = true;
  Task<AdWatchResult> shown = world.Ads().ShowRewardedAd("Revive");
  // This time the provider accepts the show, so the task and the mute both last until Finish and a
  // step.
  EXPECT_FALSE(shown.IsCompleted());
  EXPECT_EQ(world.sounds->depth, 1) << "muted while the ad runs";
  world.provider->Finish(AdWatchResult::Watched);
  world.Step(0);
  EXPECT_EQ(shown.Result(), AdWatchResult::Watched);
  EXPECT_EQ(world.sounds->depth, 0);
}

TEST(AdvertiserTest, AnUnsetPlacementIsPassedOnWhenRefusedAndMadeGenericWhenShown) {
  AdWorld world;
  // The provider isn't ready, so the gate refuses and the signal carries the empty placement
  // unchanged.
  world.Ads().ShowInterstitialAd("");
  EXPECT_THAT(world.TakeLog(), ElementsAre("InterstitialAdSuspended()")) << "refused: the placement as given";

  world.provider->interstitialReady = true;
  // The generic name is in place before the first signal, so the signals and the provider all see
  // the same placement.
  world.Ads().ShowInterstitialAd("");
  world.provider->Finish(AdWatchResult::Closed);
  world.Step(0);
  EXPECT_THAT(world.TakeLog(),
              ElementsAre("InterstitialAdRequested(true, GenericInt)", "mute", "provider interstitial GenericInt",
                          "InterstitialAdStarted(GenericInt)", "unmute", "InterstitialAdWatched(Closed, GenericInt)"));

  // Rewarded ads have a generic name of their own. Nothing is loaded, so the request runs to its
  // end within the call.
  world.Ads().ShowRewardedAd("");
  EXPECT_THAT(world.TakeLog(), ElementsAre("RewardedAdRequested(false, GenericRewarded)", "mute",
                                           "provider rewarded GenericRewarded", "RewardedAdStarted(GenericRewarded)",
                                           "unmute", "RewardedAdWatched(NotAvailable, GenericRewarded)"));
}

// The provider throws inside its show call. The caller gets a faulted task and not an exception
// from the request itself, and the mute is still undone.
TEST(AdvertiserTest, AFailingProviderFailsTheRequestWithoutAResultSignalAndSoundComesBack) {
  AdWorld world;
  world.provider->throwOnShow = true;
  world.provider->rewardedReady = true;

  Task<AdWatchResult> ad = world.Ads().ShowRewardedAd("Revive");

  ASSERT_TRUE(ad.IsFaulted());
  EXPECT_THROW(ad.Result(), std::runtime_error);
  EXPECT_EQ(world.sounds->depth, 0);
  // The log stops at the unmute: neither Started nor Watched follows a show that threw.
  EXPECT_THAT(world.TakeLog(), ElementsAre("RewardedAdRequested(true, Revive)", "mute", "provider rewarded Revive", "unmute"));
}

TEST(AdvertiserTest, OverlappingAdsEndTheirMutesEach) {
  AdWorld world;
  world.provider->rewardedReady = true;
  world.provider->interstitialReady = true;
  Task<AdWatchResult> rewarded = world.Ads().ShowRewardedAd("Revive");
  // The copy still completes the rewarded task. The next show replaces `pending`, and without the
  // copy the first ad could no longer be ended.
  TaskCompletionSource<AdWatchResult> first = *world.provider->pending;
  Task<AdWatchResult> interstitial = world.Ads().ShowInterstitialAd("WaveNum");
  EXPECT_EQ(world.sounds->depth, 2);

  // Finish ends the interstitial, the newer show, and the copy ends the rewarded ad. The differing
  // results would reveal a mix-up between the two.
  world.provider->Finish(AdWatchResult::Watched);
  first.TrySetResult(AdWatchResult::Closed);
  world.Step(0);

  EXPECT_EQ(rewarded.Result(), AdWatchResult::Closed);
  EXPECT_EQ(interstitial.Result(), AdWatchResult::Watched);
  EXPECT_EQ(world.sounds->depth, 0);
}

TEST(AdvertiserTest, TheBannerShowsOnlyWhileAdsAreAllowedAndThePollHidesIt) {
  AdWorld world;
  world.Ads().ShowBanner();
  // The scripted provider always answers false here, so this true is the advertiser's own state.
  EXPECT_TRUE(world.Ads().HasBannerShown());
  EXPECT_THAT(world.TakeLog(), ElementsAre("BannerRequested(true, default)", "provider banner shown",
                                           "BannerStarted(default)", "BannerWatched(default)"));

  world.disabler->disabled = true;
  world.Ads().ShowBanner();
  // The refused request already clears the advertiser's state, although the provider has not been
  // told to hide anything.
  EXPECT_FALSE(world.Ads().HasBannerShown());
  EXPECT_THAT(world.TakeLog(), ElementsAre("BannerRequested(false, default)")) << "a showing banner stays for now";

  world.Ads().Initialize();
  // 21 frames, 2.1 s: room for two polls and not for a third. The hide is repeated on each poll
  // while ads stay disabled.
  world.Run(2.05);
  EXPECT_THAT(world.TakeLog(), ElementsAre("provider banner hidden", "provider banner hidden")) << "once a second";
}

TEST(AdvertiserTest, InitialisesOnceAndForwardsTheProvidersEventsAndPollsRewardedAvailability) {
  AdWorld world;
  std::vector<bool> rewarded;
  std::vector<bool> interstitial;
  int initialized = 0;
  // Declared after the vectors and the counter the listeners write to, so it is destroyed before
  // them.
  Lifetime lifetime;
  world.Ads().RewardedAdAvailabilityChanged().AddListener(lifetime, rewarded, +[](std::vector<bool>& v, const bool& on) { v.push_back(on); });
  world.Ads().InterstitialAdAvailabilityChanged().AddListener(lifetime, interstitial, +[](std::vector<bool>& v, const bool& on) { v.push_back(on); });
  world.Ads().OnInitialized().AddListener(lifetime, initialized, +[](int& n) { ++n; });

  world.Ads().Initialize();
  world.Ads().Initialize();
  EXPECT_EQ(world.provider->starts, 1) << "a second start of the game scene does not start the provider again";
  EXPECT_FALSE(world.Ads().IsInitialized());

  // The provider's `initialized` flag stays false, so the advertiser's answer changes because of
  // this event.
  world.provider->onInitialized.Dispatch();
  EXPECT_TRUE(world.Ads().IsInitialized());
  EXPECT_EQ(initialized, 1);

  // Forwarded within the dispatch, with no step in between.
  world.provider->interstitial.Dispatch(true);
  EXPECT_THAT(interstitial, ElementsAre(true));

  world.Run(1.05);
  EXPECT_THAT(rewarded, IsEmpty()) << "no change, no event";
  // The flag and the event are independent in the fake. The event is forwarded at once, and the
  // next poll notices the changed flag and reports true a second time.
  world.provider->rewardedReady = true;
  world.provider->rewarded.Dispatch(true);
  world.Run(1.0);
  EXPECT_THAT(rewarded, ElementsAre(true, true)) << "the provider's event, then the poll's";
  // Further polls see the same value and stay silent.
  world.Run(3.0);
  EXPECT_THAT(rewarded, ElementsAre(true, true));
}

// Five seconds pass without the provider's event. A request must still complete, not wait for
// initialisation.
TEST(AdvertiserTest, AProviderThatNeverInitialisesStillAnswersRequests) {
  AdWorld world;
  world.Ads().Initialize();
  world.Run(5);
  EXPECT_FALSE(world.Ads().IsInitialized());
  Task<AdWatchResult> ad = world.Ads().ShowRewardedAd("Revive");
  EXPECT_EQ(ad.Result(), AdWatchResult::NotAvailable);
}

}  // namespace
}  // namespace mg::test
