// Ads in the whole game, headless: the advertiser comes up over the local ad service, plays a
// rewarded ad to the packaged outcome with the sound muted meanwhile, and the sessions it
// counts survive a restart, so interstitials start with the configured session.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/contracts/IAdvertiser.h"
#include "core/contracts/InterstitialAdsConfiguration.h"
#include "core/contracts/InterstitialConfig.h"
#include "core/sounds/Sounds.h"
#include "services/ads/AdDisabler.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace mg::test {
namespace {

class AdsScenario : public Scenario {
 protected:
  void Seconds(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) Frame(0.1);
  }
  AdWatchResult Play(Task<AdWatchResult> ad, double seconds) {
    for (double t = 0; t < seconds && !ad.IsCompleted(); t += 0.1) Frame(0.1);
    EXPECT_TRUE(ad.IsCompleted());
    return ad.IsCompleted() ? ad.Result() : AdWatchResult::NotTimeForAd;
  }
};

TEST_F(AdsScenario, ARewardedAdPlaysToThePackagedOutcomeWithTheSoundMutedMeanwhile) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  Injector& context = *app->Context();
  auto advertiser = context.Get<IAdvertiser>();
  Seconds(3);
  ASSERT_TRUE(advertiser->IsInitialized());
  ASSERT_TRUE(advertiser->HasRewardedVideos());

  auto* sounds = dynamic_cast<Sounds*>(context.Get<ISounds>().get());
  ASSERT_NE(sounds, nullptr);
  const bool musicBefore = sounds->MusicEnabled();
  Task<AdWatchResult> ad = advertiser->ShowRewardedAd("Revive");
  Frame(0.1);
  EXPECT_TRUE(sounds->IsMuted());
  EXPECT_EQ(Play(ad, 30), AdWatchResult::Watched) << "the first of the packaged show outcomes";
  EXPECT_FALSE(sounds->IsMuted());
  EXPECT_EQ(sounds->MusicEnabled(), musicBefore) << "the player's stored switch is untouched";
}

TEST_F(AdsScenario, SessionsAreCountedInTheSaveAndInterstitialsStartWithTheConfiguredOne) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  int sessionStart = app->Context()->Get<InterstitialConfig>()->General.InterstitialSessionStart;
  ASSERT_EQ(sessionStart, 2) << "the packaged default";
  EXPECT_EQ(app->Context()->Get<AdDisabler>()->SessionCounter(), 1);
  Seconds(3);
  EXPECT_EQ(app->Context()->Get<IAdvertiser>()->ShowInterstitialAd("WaveNum").Result(), AdWatchResult::Disabled);
  StopGame();

  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_EQ(app->Context()->Get<AdDisabler>()->SessionCounter(), 2);
  // The Endless mode's own veto (no ads before the player's second run) is not what this
  // test is about: it is lifted here.
  app->Context()->Get<InterstitialAdsConfiguration>()->DisableAdsAttempt.MinAttempt = 0;
  auto advertiser = app->Context()->Get<IAdvertiser>();
  // The fill is drawn: a load that was not filled is tried again after its back-off.
  for (double t = 0; t < 30 && !advertiser->HasInterstitialVideos(); t += 0.1) Frame(0.1);
  ASSERT_TRUE(advertiser->HasInterstitialVideos());
  Task<AdWatchResult> ad = advertiser->ShowInterstitialAd("WaveNum");
  EXPECT_NE(Play(ad, 30), AdWatchResult::Disabled);
}

TEST_F(AdsScenario, APaidImpressionReachesTheAnalyticsAndTheAttributionServicesFiles) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  auto advertiser = app->Context()->Get<IAdvertiser>();
  for (double t = 0; t < 30 && !advertiser->HasRewardedVideos(); t += 0.1) Frame(0.1);
  ASSERT_TRUE(advertiser->HasRewardedVideos());
  EXPECT_EQ(Play(advertiser->ShowRewardedAd("Revive"), 30), AdWatchResult::Watched);
  Seconds(1);
  const auto contains = [this](const char* file, const std::string& event) {
    std::ifstream in(dataDir / "analytics" / file);
    std::string line;
    while (std::getline(in, line))
      if (line.find("\"event\": \"" + event + "\"") != std::string::npos ||
          line.find("\"event\":\"" + event + "\"") != std::string::npos)
        return true;
    return false;
  };
  EXPECT_TRUE(contains("firebase.jsonl", "ad_impression"));
  EXPECT_TRUE(contains("appsflyer.jsonl", "af_ad_revenue"));
}

}  // namespace
}  // namespace mg::test
