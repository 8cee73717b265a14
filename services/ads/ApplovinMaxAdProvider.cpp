/*
 * Adapts the callback-driven AppLovin MAX mediation to tasks that end with one result. Start leads
 * to the SDK's initialised callback, which subscribes to the ad callbacks, requests the first
 * loads and creates the banner. Show keeps a single pending request for both full-screen kinds,
 * and the callbacks settle it through Finish, which also publishes availability. Failed loads are
 * retried after a delay that doubles, and a successful load resets the count. Paid revenue takes a
 * separate path to analytics and attribution.
 */
#include "services/ads/ApplovinMaxAdProvider.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace mg {

namespace {

std::string Describe(const AdInfo& info) {
  return fmt::format("[{} {} {} {} {}]", info.AdUnitIdentifier, info.NetworkName, info.AdFormat, info.Placement,
                     info.CreativeIdentifier);
}

std::string Describe(const AdErrorInfo& error) { return fmt::format("{} {}", error.Code, error.Message); }

// The shortest text that reads back as the same number, as the invariant general format gives.
std::string InvariantNumber(double value) {
  // Ample room for the shortest form of a double, so the fallback is only a precaution. The result
  // does not depend on the locale: 0.0125 gives "0.0125" with a point everywhere.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : fmt::format("{}", value);
}

// Past this many failures the delay is already days; the count stops growing so the delay stays finite.
constexpr int kMaxCountedFailures = 30;

}  // namespace

void ApplovinMaxAdProvider::PostConstruct() {
  // The unit ids are copied once; loads, shows and banner calls all use these copies, so later
  // changes to the settings do not reach them.
  if (Settings->Data) {
    interstitialAdUnitId_ = Settings->Data->InterstitialAdUnitId;
    rewardedAdUnitId_ = Settings->Data->RewardedAdUnitId;
    bannerAdUnitId_ = Settings->Data->BannerAdUnitId;
  }
}

// Two to the power of the failure count: 1 failure gives 2, 3 give 8 and 10 give 1024. The cap is
// applied here as well as where failures are counted, so a larger argument cannot make the delay
// grow further.
double ApplovinMaxAdProvider::RetryDelay(int failures) { return std::ldexp(1.0, std::min(failures, kMaxCountedFailures)); }

void ApplovinMaxAdProvider::Start() {
  // The listener comes first, in case the SDK answers from inside Initialize; the key and user id
  // are also set before that call.
  Mediation->OnSdkInitialized().AddListener(*this, &ApplovinMaxAdProvider::OnSdkInitialized);
  Mediation->SetSdkKey(Settings->Data ? Settings->Data->SdkKey : std::string());
  Mediation->SetUserId(ResettableDeviceId->Value);
  Mediation->Initialize();
}

void ApplovinMaxAdProvider::OnSdkInitialized(const AdSdkConfiguration&) {
  // By the time initialized_ is dispatched, the callbacks are connected and the first loads
  // requested, so its listeners can use the provider straight away.
  SetUpInterstitials();
  SetUpRewarded();
  SetUpBanner();
  isInitialized_ = true;
  initialized_.Dispatch();
  LogInfo("[AppLovin Max] SDK initialized.");
}

void ApplovinMaxAdProvider::SetUpInterstitials() {
  FullScreenAdCallbacks& on = Mediation->Interstitial();
  on.OnAdLoaded.AddListener(*this, &ApplovinMaxAdProvider::OnInterstitialLoaded);
  on.OnAdLoadFailed.AddListener(*this, &ApplovinMaxAdProvider::OnInterstitialLoadFailed);
  on.OnAdDisplayFailed.AddListener(*this, &ApplovinMaxAdProvider::OnInterstitialDisplayFailed);
  on.OnAdHidden.AddListener(*this, &ApplovinMaxAdProvider::OnInterstitialHidden);
  on.OnAdDisplayed.AddListener(*this, &ApplovinMaxAdProvider::OnInterstitialDisplayed);
  on.OnAdClicked.AddListener(*this, &ApplovinMaxAdProvider::OnInterstitialClicked);
  on.OnAdRevenuePaid.AddListener(*this, &ApplovinMaxAdProvider::OnRevenuePaid);
  // Requested after the listeners are added, so that the outcome of this first load is not missed.
  Mediation->LoadInterstitial(interstitialAdUnitId_);
}

void ApplovinMaxAdProvider::SetUpRewarded() {
  FullScreenAdCallbacks& on = Mediation->Rewarded();
  on.OnAdLoaded.AddListener(*this, &ApplovinMaxAdProvider::OnRewardedLoaded);
  on.OnAdLoadFailed.AddListener(*this, &ApplovinMaxAdProvider::OnRewardedLoadFailed);
  on.OnAdDisplayFailed.AddListener(*this, &ApplovinMaxAdProvider::OnRewardedDisplayFailed);
  // The one callback that interstitials do not subscribe to: it is what separates a watched
  // rewarded ad from one merely closed.
  on.OnAdReceivedReward.AddListener(*this, &ApplovinMaxAdProvider::OnRewardReceived);
  on.OnAdHidden.AddListener(*this, &ApplovinMaxAdProvider::OnRewardedHidden);
  on.OnAdDisplayed.AddListener(*this, &ApplovinMaxAdProvider::OnRewardedDisplayed);
  on.OnAdClicked.AddListener(*this, &ApplovinMaxAdProvider::OnRewardedClicked);
  on.OnAdRevenuePaid.AddListener(*this, &ApplovinMaxAdProvider::OnRevenuePaid);
  Mediation->LoadRewardedAd(rewardedAdUnitId_);
}

void ApplovinMaxAdProvider::SetUpBanner() {
  // Only creates and configures the banner; displaying it is left to ShowBanner.
  Mediation->CreateBanner(bannerAdUnitId_, AdBannerPosition::BottomCenter);
  Mediation->SetBannerExtraParameter(bannerAdUnitId_, "adaptive_banner", "true");
  Mediation->SetBannerBackgroundColor(bannerAdUnitId_, AdColor{1, 1, 1, 1});
  Mediation->Banner().OnAdRevenuePaid.AddListener(*this, &ApplovinMaxAdProvider::OnRevenuePaid);
}

bool ApplovinMaxAdProvider::HasRewardedVideos() const { return Mediation->IsRewardedAdReady(rewardedAdUnitId_); }

bool ApplovinMaxAdProvider::HasInterstitialVideos() const {
  return Mediation->IsInterstitialReady(interstitialAdUnitId_);
}

Task<AdWatchResult> ApplovinMaxAdProvider::ShowInterstitialAd(std::string placement) {
  return Show(Kind::Interstitial, placement);
}

Task<AdWatchResult> ApplovinMaxAdProvider::ShowRewardedAd(std::string placement) { return Show(Kind::Rewarded, placement); }

// Both kinds share one pending slot. An earlier request is closed before readiness is checked, so
// it ends even when the new one turns out to be NotAvailable.
Task<AdWatchResult> ApplovinMaxAdProvider::Show(Kind kind, const std::string& placement) {
  if (currentlyShownAd_) {
    if (kind == Kind::Rewarded)
      LogError("ShowRewardedAd called, but currently shown ad is supposedly not over yet. Closing previous.");
    Finish(AdWatchResult::Closed, std::nullopt);
  }
  const bool ready = kind == Kind::Rewarded ? HasRewardedVideos() : HasInterstitialVideos();
  if (!ready) return Task<AdWatchResult>::FromResult(AdWatchResult::NotAvailable);
  // The request is pending before the service is asked, so even an answer given inside the
  // show call finds it.
  currentlyShownAd_.emplace();
  currentKind_ = kind;
  // The task is taken before the show call, because an answer from inside that call makes Finish
  // empty the slot.
  Task<AdWatchResult> task = currentlyShownAd_->GetTask();
  if (kind == Kind::Rewarded)
    Mediation->ShowRewardedAd(rewardedAdUnitId_, placement);
  else
    Mediation->ShowInterstitial(interstitialAdUnitId_, placement);
  // Showing an ad may use up the loaded one, so the readiness is published again.
  RaiseAvailability(kind);
  return task;
}

// Without a kind it settles whatever is pending; with one, it leaves a request of the other kind
// alone. Availability is raised for both kinds even if nothing was pending.
void ApplovinMaxAdProvider::Finish(AdWatchResult result, std::optional<Kind> kind) {
  if (currentlyShownAd_ && (!kind || *kind == currentKind_)) {
    TaskCompletionSource<AdWatchResult> shown = std::move(*currentlyShownAd_);
    // The slot is emptied before the result is set, since code resumed by the result may call Show
    // again. Clearing it afterwards would discard that new request.
    currentlyShownAd_.reset();
    shown.TrySetResult(result);
  }
  RaiseAvailability(Kind::Rewarded);
  RaiseAvailability(Kind::Interstitial);
}

void ApplovinMaxAdProvider::RaiseAvailability(Kind kind) {
  if (kind == Kind::Rewarded)
    rewardedAvailability_.Dispatch(HasRewardedVideos());
  else
    interstitialAvailability_.Dispatch(HasInterstitialVideos());
}

void ApplovinMaxAdProvider::LoadLater(Kind kind, int failures) {
  // The callback captures this, so the timer is given the lifetime watch to tie it to the
  // provider.
  Timers->After(RetryDelay(failures), GetLifetime().Watch(), [this, kind] {
    if (kind == Kind::Rewarded)
      Mediation->LoadRewardedAd(rewardedAdUnitId_);
    else
      Mediation->LoadInterstitial(interstitialAdUnitId_);
  });
}

void ApplovinMaxAdProvider::ShowBanner() { Mediation->ShowBanner(bannerAdUnitId_); }

void ApplovinMaxAdProvider::HideBanner() { Mediation->HideBanner(bannerAdUnitId_); }

void ApplovinMaxAdProvider::ForceCloseAd() {
  // Either kind of pending request ends as Closed, then a fresh load is requested for both.
  Finish(AdWatchResult::Closed, std::nullopt);
  Mediation->LoadInterstitial(interstitialAdUnitId_);
  Mediation->LoadRewardedAd(rewardedAdUnitId_);
}

// Interstitials.

void ApplovinMaxAdProvider::OnInterstitialLoaded(const std::string&, const AdInfo& info) {
  RaiseAvailability(Kind::Interstitial);
  LogInfoF("Interstitial is loaded: {}", Describe(info));
  // The next failure starts again from the shortest delay.
  attemptLoadInterstitial_ = 0;
}

void ApplovinMaxAdProvider::OnInterstitialLoadFailed(const std::string& unit, const AdErrorInfo& error) {
  LogWarningF("Failed to load interstitial: {}. Error: {}", unit, Describe(error));
  // Only a pending interstitial waits on this unit; a rewarded ad on screen keeps its request.
  if (currentlyShownAd_ && currentKind_ == Kind::Interstitial)
    Finish(AdWatchResult::NotAvailable, Kind::Interstitial);
  else
    RaiseAvailability(Kind::Interstitial);
  // Counted before the delay is computed, so the first failure in a row waits 2, the second 4 and
  // the third 8.
  attemptLoadInterstitial_ = std::min(attemptLoadInterstitial_ + 1, kMaxCountedFailures);
  LoadLater(Kind::Interstitial, attemptLoadInterstitial_);
}

void ApplovinMaxAdProvider::OnInterstitialDisplayFailed(const std::string& unit, const AdErrorInfo& error, const AdInfo&) {
  LogWarningF("Failed to display interstitial: {}. Error: {}", unit, Describe(error));
  // The next load is requested before the result is delivered, so code resumed by Finish runs with
  // that load already under way.
  Mediation->LoadInterstitial(interstitialAdUnitId_);
  Finish(AdWatchResult::Closed, Kind::Interstitial);
}

void ApplovinMaxAdProvider::OnInterstitialHidden(const std::string&, const AdInfo& info) {
  LogInfoF("Interstitial is dismissed: {}", Describe(info));
  Mediation->LoadInterstitial(interstitialAdUnitId_);
  // An interstitial has no reward step, so its dismissal counts as watched.
  Finish(AdWatchResult::Watched, Kind::Interstitial);
}

// Only logs: being displayed does not settle the request, which stays pending until a later
// callback.
void ApplovinMaxAdProvider::OnInterstitialDisplayed(const std::string&, const AdInfo& info) {
  LogInfoF("Interstitial is displayed: {}", Describe(info));
}

void ApplovinMaxAdProvider::OnInterstitialClicked(const std::string&, const AdInfo& info) {
  LogInfoF("Interstitial is clicked: {}", Describe(info));
}

// Rewarded ads.

void ApplovinMaxAdProvider::OnRewardedLoaded(const std::string&, const AdInfo& info) {
  RaiseAvailability(Kind::Rewarded);
  LogInfoF("Rewarded is loaded: {}", Describe(info));
  attemptLoadRewarded_ = 0;
}

void ApplovinMaxAdProvider::OnRewardedLoadFailed(const std::string& unit, const AdErrorInfo& error) {
  LogWarningF("Failed to load rewarded: {}. Error : {}", unit, Describe(error));
  // Unlike the interstitial handler, this one leaves a pending request alone and raises no
  // availability; it only counts the failure and schedules a retry.
  attemptLoadRewarded_ = std::min(attemptLoadRewarded_ + 1, kMaxCountedFailures);
  LoadLater(Kind::Rewarded, attemptLoadRewarded_);
}

void ApplovinMaxAdProvider::OnRewardedDisplayFailed(const std::string& unit, const AdErrorInfo& error, const AdInfo&) {
  LogWarningF("Failed to display rewarded: {}. Error : {}", unit, Describe(error));
  Finish(AdWatchResult::Closed, Kind::Rewarded);
  Mediation->LoadRewardedAd(rewardedAdUnitId_);
}

void ApplovinMaxAdProvider::OnRewardReceived(const std::string&, const AdReward&, const AdInfo& info) {
  LogInfoF("Reward is received: {}", Describe(info));
  // Settles the request while the ad may still be on screen. The hidden callback that follows then
  // finds nothing pending, and its Closed has no effect.
  Finish(AdWatchResult::Watched, Kind::Rewarded);
}

void ApplovinMaxAdProvider::OnRewardedHidden(const std::string&, const AdInfo& info) {
  LogInfoF("Rewarded is dismissed: {}", Describe(info));
  // Takes effect only if no reward came first, which is how an ad left early ends as Closed.
  // Whichever of the two callbacks arrives first decides the result.
  Finish(AdWatchResult::Closed, Kind::Rewarded);
  Mediation->LoadRewardedAd(rewardedAdUnitId_);
}

void ApplovinMaxAdProvider::OnRewardedDisplayed(const std::string&, const AdInfo& info) {
  LogInfoF("Rewarded is displayed: {}", Describe(info));
}

void ApplovinMaxAdProvider::OnRewardedClicked(const std::string&, const AdInfo& info) {
  LogInfoF("Rewarded is clicked: {}", Describe(info));
}

// Revenue.

void ApplovinMaxAdProvider::OnRevenuePaid(const std::string& unit, const AdInfo& info) {
  LogInfoF("SentRevenueEvent => {} {}", unit, Describe(info));
  // Zero passes and is reported; a value such as -0.01 stops here, before either service is
  // called.
  if (!(info.Revenue >= 0)) {  // a value that is not a number is dropped the same way
    LogWarning("BusinessEventsRouter: filtered AdRevenueInfo with negative value.");
    return;
  }
  const std::string location = Mediation->GetSdkConfiguration().CountryCode;
  // One list feeds both services, so their names and order stay the same. Attribution takes it as
  // it stands, with the value as text.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"ad_platform", "AppLovin"},
      {"ad_source", info.NetworkName},
      {"ad_unit_name", unit},
      {"ad_format", info.AdFormat},
      {"value", InvariantNumber(info.Revenue)},
      {"currency", "USD"},
      {"location", location},
      {"ad_provider", "MAX"},
      {"creative_name", info.CreativeIdentifier},
      {"placement", info.Placement},
      {"network_placement", info.NetworkPlacement},
  };
  std::vector<AdRevenueParameter> parameters;
  parameters.reserve(texts.size());
  for (const auto& [name, text] : texts) {
    // Analytics receives the revenue as a number, not text: 0.0125 instead of "0.0125". The match
    // is by name, so renaming that entry above would turn it into text without an error.
    if (name == "value")
      parameters.push_back({name, info.Revenue});
    else
      parameters.push_back({name, text});
  }
  RevenueServices->LogAnalyticsEvent("ad_impression", parameters);
  RevenueServices->SendAttributionEvent("af_ad_revenue", texts);
}

}  // namespace mg
