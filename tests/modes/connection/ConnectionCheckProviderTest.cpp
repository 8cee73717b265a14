/*
 * Drives the connection check with a verifier whose result the test holds back, so that a check
 * can be watched while it is pending and after it ends. The provider asks for a verification,
 * waits in a routine on the fixture's test clock, then answers its callback and opens the window
 * unless the result is Verified. Settings, ad state and verifier are shared through the injector
 * and can be changed between checks. Time moves only through Update and Seconds.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "modes/connection/ConnectionCheckProvider.h"
#include "tests/modes/RunServicesFixture.h"

namespace mg::test {
namespace {

/// Pending until the test lets the check end with the status it holds.
class HeldVerifier final : public IReachabilityVerifier {
 public:
  ReachabilityStatus Status() const override { return status; }
  // The provider asks for a verification through this setter, so each call is counted. Tests end a
  // check by writing the status field directly, which leaves the count alone.
  void SetStatus(ReachabilityStatus value) override {
    ++checksAsked;
    status = value;
  }
  ReachabilityStatusChanged& StatusChanged() override { return changed; }
  ReachabilityStatus status = ReachabilityStatus::Verified;
  int checksAsked = 0;
  ReachabilityStatusChanged changed;
};

class SwitchableAds final : public IAdDisabler {
 public:
  bool disabled = false;
  bool ShouldDisableAds() const override { return disabled; }
  void RemoveAds() override { disabled = true; }
  Signal<>& OnAdDisable() override { return onDisable; }
  Signal<> onDisable;
};

class ConnectionCheck : public ::testing::Test, public RunServicesFixture {
 protected:
  ConnectionCheck() {
    // Checks are on, and 10 is the wave cadence that CheckConnectionInWave() returns.
    config.Data = {true, 10};
    injector.Bind<CheckConnectionConfig>().ToValue(config);
    injector.Bind<ShowCheckConnectionWindow>().ToValue(window);
    injector.Bind<IAdDisabler>().ToValue(ads);
    injector.Bind<IReachabilityVerifier>().ToValue(verifier);
    injector.Inject(check);
    window.AddListener(listening, shown, [](std::vector<bool>& s, const bool& showAd) { s.push_back(showAd); });
  }
  /// Starts a check with a callback, as the start window does.
  void StartWaiting() {
    coroutines.StartCoroutine(check.CheckConnectionRoutine([this](bool online) { answer = online; }));
  }

  CheckConnectionConfig config;
  ShowCheckConnectionWindow window;
  SwitchableAds ads;
  HeldVerifier verifier;
  ConnectionCheckProvider check;
  std::vector<bool> shown;
  std::optional<bool> answer;
  Lifetime listening;
};

TEST_F(ConnectionCheck, AskedWhenChecksAreOnAndAdsShownItOpensTheWindowUnlessOnline) {
  struct Case {
    ReachabilityStatus found;
    bool online;
  };
  const Case cases[] = {{ReachabilityStatus::Offline, false},
                        {ReachabilityStatus::Error, false},
                        {ReachabilityStatus::CaptivePortal, false},
                        {ReachabilityStatus::Verified, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ReachabilityStatusName(c.found));
    shown.clear();
    answer.reset();
    verifier.checksAsked = 0;
    StartWaiting();
    EXPECT_EQ(verifier.checksAsked, 1) << "a fresh verification";
    Seconds(0.5);
    EXPECT_FALSE(answer.has_value()) << "waits while the verification is pending";
    EXPECT_TRUE(shown.empty());
    // The routine notices the new status on the next update, not at the moment of the write.
    verifier.status = c.found;
    Update();
    EXPECT_EQ(answer, c.online);
    EXPECT_EQ(shown, c.online ? std::vector<bool>{} : std::vector<bool>{false});
  }
}

TEST_F(ConnectionCheck, StaysSilentWhenTurnedOffOrAdsAreDisabled) {
  verifier.status = ReachabilityStatus::Offline;
  for (bool turnedOff : {true, false}) {
    SCOPED_TRACE(turnedOff ? "turned off" : "ads removed");
    // Changed after the provider was injected, so the settings have to be read at each check and
    // not once at the start.
    config.Data.ShouldCheckConnection = !turnedOff;
    ads.disabled = !turnedOff;
    answer.reset();
    StartWaiting();
    // The status is Offline, so true can only come from skipping the check, and no update is
    // needed to get it.
    EXPECT_EQ(answer, true) << "the player is never stopped, and at once";
    EXPECT_EQ(verifier.checksAsked, 0);
    EXPECT_TRUE(shown.empty());
  }
}

TEST_F(ConnectionCheck, TheModesCheckRunsOnItsOwnAndReadsTheWaveCadence) {
  EXPECT_EQ(check.CheckConnectionInWave(), 10);
  check.CheckConnection();
  check.CheckConnection();
  EXPECT_EQ(routines.Count(), 2u) << "each check is its own routine";
  verifier.status = ReachabilityStatus::Offline;
  Update();
  // Two checks running side by side are not merged: each opens the window itself and then ends its
  // routine.
  EXPECT_EQ(shown, (std::vector<bool>{false, false}));
  EXPECT_EQ(routines.Count(), 0u);
}

}  // namespace
}  // namespace mg::test
