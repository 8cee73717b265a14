/*
 * Plays out ad loads and shows on timers, with outcomes drawn from the settings, a random source
 * or a player's screen. Interstitial and rewarded ads run through the same Load and Show, each
 * with its own Kind, but share the single showing_ slot and the outcome counters. A unit must be
 * loaded once initialisation has finished, then shown, which uses the ad up; CloseShowingAd frees
 * the slot. Banners keep their own state and never touch that slot.
 */
#include "platform/services/LocalAdMediationService.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"

namespace mg {

namespace {
// The service's own error codes, as a mediation service reports them.
constexpr int kNoFill = 204;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -4205;
// An ad closed early stays on screen this long.
constexpr double kClosedEarlyAfter = 1.0;
}  // namespace

LocalAdMediationService::LocalAdMediationService(AdMediationSettings settings, Timers& timers, IRandomSource& random)
    : settings_(std::move(settings)), timers_(timers), random_(random) {
  interstitial_.format = "INTER";
  interstitial_.fillRate = settings_.InterstitialFillRate;
  interstitial_.duration = settings_.InterstitialDuration;
  interstitial_.rewarded = false;
  rewarded_.format = "REWARDED";
  rewarded_.fillRate = settings_.RewardedFillRate;
  rewarded_.duration = settings_.RewardedDuration;
  rewarded_.rewarded = true;
}

void LocalAdMediationService::Later(double seconds, std::function<void()> action) {
  // A negative delay counts as zero. The watch ties the action to this service's lifetime, since
  // the actions capture this or a Kind inside it.
  timers_.After(std::max(0.0, seconds), GetLifetime().Watch(), std::move(action));
}

void LocalAdMediationService::Initialize() {
  // initializing_ is never cleared, so a repeated call starts no second timer, even when
  // NeverInitialize ended the first call.
  if (initializing_ || initialized_) return;
  initializing_ = true;
  if (settings_.NeverInitialize) {
    LogWarning("[ads] the local ad service is set never to initialise");
    return;
  }
  Later(settings_.InitDelay, [this] {
    // Set before the dispatch, because GetSdkConfiguration returns an empty configuration until
    // then and a handler may load ads at once.
    initialized_ = true;
    onSdkInitialized_.Dispatch(GetSdkConfiguration());
  });
}

AdSdkConfiguration LocalAdMediationService::GetSdkConfiguration() const {
  if (!initialized_) return {};
  return AdSdkConfiguration{settings_.CountryCode, settings_.ConsentGeography};
}

bool LocalAdMediationService::NextLoadFills(const Kind& kind) {
  if (!settings_.LoadOutcomes.empty()) {
    // Both kinds draw from one list, which wraps round: with two entries the third load takes the
    // first again. Any text but "NotFilled" fills.
    const std::string& outcome = settings_.LoadOutcomes[nextLoadOutcome_++ % settings_.LoadOutcomes.size()];
    return outcome != "NotFilled";
  }
  return random_.Value() < kind.fillRate;
}

std::string LocalAdMediationService::NextShowOutcome() {
  if (settings_.ShowOutcomes.empty()) return "Watched";
  return settings_.ShowOutcomes[nextShowOutcome_++ % settings_.ShowOutcomes.size()];
}

void LocalAdMediationService::Load(Kind& kind, const std::string& unit) {
  if (!initialized_) {
    Later(0, [this, &kind, unit] { kind.callbacks.OnAdLoadFailed.Dispatch(unit, AdErrorInfo{kNotReady, "The SDK is not initialized"}); });
    return;
  }
  // One load at a time per unit, and a filled ad stays until it is shown.
  if (kind.loading[unit] || kind.ready[unit]) return;
  kind.loading[unit] = true;
  // Drawn at the request, not after the latency, so LoadOutcomes are used up in the order of the
  // accepted Load calls.
  const bool fills = NextLoadFills(kind);
  Later(settings_.LoadLatency, [this, &kind, unit, fills] {
    // Cleared before the dispatch so that a failure handler can ask for the same unit again;
    // otherwise Load would ignore it.
    kind.loading[unit] = false;
    if (fills) {
      kind.ready[unit] = true;
      kind.callbacks.OnAdLoaded.Dispatch(unit, InfoOf(kind, unit, ""));
    } else {
      kind.callbacks.OnAdLoadFailed.Dispatch(unit, AdErrorInfo{kNoFill, "No fill"});
    }
  });
}

bool LocalAdMediationService::Ready(const Kind& kind, const std::string& unit) const {
  auto it = kind.ready.find(unit);
  return initialized_ && it != kind.ready.end() && it->second;
}

AdInfo LocalAdMediationService::InfoOf(const Kind& kind, const std::string& unit, const std::string& placement) const {
  AdInfo info;
  info.AdUnitIdentifier = unit;
  info.NetworkName = settings_.NetworkName;
  info.Revenue = settings_.Revenue;
  info.CreativeIdentifier = std::string("local-") + kind.format;
  info.Placement = placement;
  info.NetworkPlacement = placement.empty() ? "" : settings_.NetworkName + "/" + placement;
  info.AdFormat = kind.format;
  return info;
}

void LocalAdMediationService::Show(Kind& kind, const std::string& unit, const std::string& placement) {
  const AdInfo info = InfoOf(kind, unit, placement);
  // showing_ covers both kinds, so a rewarded ad on screen also blocks an interstitial. A show
  // refused here leaves the ready flag alone, and a waiting ad can be shown later.
  if (!Ready(kind, unit) || !showing_.unit.empty()) {
    Later(0, [&kind, unit, info] {
      kind.callbacks.OnAdDisplayFailed.Dispatch(unit, AdErrorInfo{kDisplayFailed, "No ad is ready to show"}, info);
    });
    return;
  }
  // Used up before the outcome is known: an ad that then fails to display must be loaded again
  // too.
  kind.ready[unit] = false;
  // A player's screen decides the outcome; only an unwatched run takes it from the settings.
  const std::string outcome = screen_ ? "Player" : NextShowOutcome();
  if (outcome == "DisplayFailed") {
    Later(0, [&kind, unit, info] {
      kind.callbacks.OnAdDisplayFailed.Dispatch(unit, AdErrorInfo{kDisplayFailed, "The ad failed to display"}, info);
    });
    return;
  }
  // Tells this show from later ones. If show 1 is closed by hand after 2 seconds and show 2
  // starts, the 5-second timer of show 1 finds number 2 and does nothing.
  const std::uint64_t number = ++shows_;
  showing_ = Showing{&kind, unit, placement, number};
  Later(0, [&kind, unit, info] {
    kind.callbacks.OnAdDisplayed.Dispatch(unit, info);
    kind.callbacks.OnAdRevenuePaid.Dispatch(unit, info);
  });
  if (screen_) {
    LifetimeWatch alive = GetLifetime().Watch();
    screen_(AdScreenRequest{placement, kind.rewarded, kind.duration}, [this, alive, number](bool watched) {
      // The screen may answer after the service is gone, so alive is tested before any member is
      // read; the number makes a second or late answer do nothing.
      if (alive.Alive() && showing_.number == number) CloseShowingAd(watched);
    });
    return;
  }
  if (outcome != "Watched" && outcome != "ClosedEarly")
    LogWarningF("[ads] unknown show outcome '{}': the ad is watched", outcome);
  const bool watched = outcome != "ClosedEarly";
  // Closing early never outlasts the ad: a 15-second ad closes after 1 second, a 0.5-second one
  // after 0.5.
  Later(watched ? kind.duration : std::min<double>(kClosedEarlyAfter, kind.duration), [this, watched, number] {
    if (showing_.number == number) CloseShowingAd(watched);
  });
}

void LocalAdMediationService::CloseShowingAd(bool watched) {
  if (showing_.unit.empty()) return;
  // The slot is emptied before the callbacks, so a handler can show the next ad and a nested close
  // finds nothing to settle.
  Showing shown = std::exchange(showing_, Showing{});
  const AdInfo info = InfoOf(*shown.kind, shown.unit, shown.placement);
  if (watched && shown.kind->rewarded) shown.kind->callbacks.OnAdReceivedReward.Dispatch(shown.unit, AdReward{"coins", 1}, info);
  shown.kind->callbacks.OnAdHidden.Dispatch(shown.unit, info);
}

// Creating the same banner again keeps its state, including an impression already paid.
void LocalAdMediationService::CreateBanner(const std::string& adUnitId, AdBannerPosition) { banners_[adUnitId]; }

void LocalAdMediationService::SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) {}

void LocalAdMediationService::SetBannerBackgroundColor(const std::string&, AdColor) {}

void LocalAdMediationService::ShowBanner(const std::string& adUnitId) {
  auto it = banners_.find(adUnitId);
  if (it == banners_.end()) {
    LogWarningF("[ads] no banner was made for {}", adUnitId);
    return;
  }
  it->second.showing = true;
  if (bannerScreen_) bannerScreen_(true);
  if (it->second.revenuePaid) return;
  it->second.revenuePaid = true;  // one impression per banner in this service
  AdInfo info;
  info.AdUnitIdentifier = adUnitId;
  info.NetworkName = settings_.NetworkName;
  info.Revenue = settings_.Revenue;
  info.CreativeIdentifier = "local-BANNER";
  info.AdFormat = "BANNER";
  Later(0, [this, adUnitId, info] { banner_.OnAdRevenuePaid.Dispatch(adUnitId, info); });
}

void LocalAdMediationService::HideBanner(const std::string& adUnitId) {
  auto it = banners_.find(adUnitId);
  if (it == banners_.end() || !it->second.showing) return;
  it->second.showing = false;
  if (bannerScreen_) bannerScreen_(false);
}

bool LocalAdMediationService::IsBannerShowing(const std::string& adUnitId) const {
  auto it = banners_.find(adUnitId);
  return it != banners_.end() && it->second.showing;
}

}  // namespace mg
