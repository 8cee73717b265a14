/*
 * Lets a test play the advertiser and the connection check around the ad windows. ScriptedAds
 * answers from a map and hands out a task that stays open until End completes it; HeldVerifier
 * keeps a status and counts the checks asked for. AdsUiTest binds both under their interfaces and
 * writes the layouts into the test's resources, all in its constructor, because components,
 * bindings and layouts must be there before a window is created. The parts are joined by name: the
 * handler names in the offer layout must match those AdOfferWindow registers.
 */
#pragma once
// The window system of the core's window tests, with a scripted advertiser bound and a test
// window that carries an ad button and counts what the button reported.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../../core/windows/WindowsFixture.h"
#include "StepCoroutines.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/AdSignals.h"
#include "core/contracts/BannerConfig.h"
#include "core/standins/NoAds.h"
#include "platform/external/IReachabilityVerifier.h"
#include "platform/async/TaskCompletionSource.h"
#include "ui/ads/AdButtonView.h"
#include "ui/ads/AdComponents.h"

namespace mg::test {

/// Ads whose availability a test sets per placement and whose rewarded ads a test ends.
class ScriptedAds : public standin::NoAds {
 public:
  // Set by anyLoaded alone; the answers per placement in the map do not affect it.
  bool HasRewardedVideos() const override { return anyLoaded; }
  bool HasRewardedVideoAndNotCapped(const std::string& placement) const override {
    // Every question is recorded, even from this const method, so tests can see which placement
    // was asked about last.
    asked.push_back(placement);
    auto found = available.find(placement);
    // A placement the test never set is unavailable, and asking about it adds no entry to the map.
    return found != available.end() && found->second;
  }
  Task<AdWatchResult> ShowRewardedAd(std::string placement) override {
    shown.push_back(placement);
    // Only one ad is held at a time: showing another before End replaces the earlier source.
    pending.emplace();
    return pending->GetTask();
  }
  void ShowBanner() override {
    bannerShown = true;
    ++bannerShows;
  }
  void HideBanner() override { bannerShown = false; }
  bool HasBannerShown() const override { return bannerShown; }

  /// Ends the ad on screen.
  void End(AdWatchResult result) {
    // The source is taken out before it is completed, so code that reacts to the result by showing
    // a new ad gets a fresh pending that is not cleared afterwards. The reset is needed because a
    // moved-from optional still holds a value. With no ad on screen nothing happens.
    std::optional<TaskCompletionSource<AdWatchResult>> ending = std::move(pending);
    pending.reset();
    if (ending) ending->SetResult(result);
  }
  // Unlike a direct write to available, this also tells the listeners. The map is changed first,
  // so a button that asks again during the event gets the new answer.
  void SetAvailable(const std::string& placement, bool value) {
    available[placement] = value;
    RewardedAdAvailabilityChanged().Dispatch(value);
  }

  bool anyLoaded = false;
  std::map<std::string, bool> available;
  mutable std::vector<std::string> asked;
  std::vector<std::string> shown;
  std::optional<TaskCompletionSource<AdWatchResult>> pending;
  bool bannerShown = false;
  int bannerShows = 0;
};

/// A verifier that stays pending until the test gives it an answer.
class HeldVerifier : public IReachabilityVerifier {
 public:
  ReachabilityStatus Status() const override { return status; }
  void SetStatus(ReachabilityStatus value) override {
    // Only stores the value; StatusChanged is not raised here. A check is counted each time the
    // pending status is set, even if it was pending already.
    status = value;
    if (value == ReachabilityStatus::PendingVerification) ++checks;
  }
  ReachabilityStatusChanged& StatusChanged() override { return changed; }

  ReachabilityStatus status = ReachabilityStatus::Verified;
  int checks = 0;
  ReachabilityStatusChanged changed;
};

/// A window whose layout wires its ad button's events to its handlers by name.
class AdOfferWindow : public Window<> {
 public:
  std::vector<std::string> heard;

 protected:
  // These two names are the ones the offer layout gives for onAdWatched and onAdRewardedInstantly.
  // Both handlers write to one list, so tests can compare their order.
  void SetUpViewModel(WindowViewModel& viewModel) override {
    RegisterAdWatchedHandler(viewModel, "OnAdWatched",
                             [this](AdWatchResult result) { heard.push_back(std::string("watched ") + ToString(result)); });
    viewModel.RegisterCommand("Collect", [this] { heard.push_back("collect"); });
  }
};

class AdsUiTest : public WindowsTest {
 protected:
  AdsUiTest() {
    RegisterUiComponents();
    RegisterAdComponents();
    ComponentRegistry::Register<AdOfferWindow>("AdOfferWindow");
    injector.Bind<IAdvertiser>().ToValue(ads);
    injector.Bind<ICoroutineProvider>().ToValue(coroutines);
    injector.Bind<RewardedAdWatched>().ToSingle();
    injector.Bind<ShowCheckConnectionWindow>().ToSingle();
    injector.Bind<LastChanceDecisionSignal>().ToSingle();
    injector.Bind<BannerConfig>().ToValue(banner);
    injector.Bind<IReachabilityVerifier>().ToValue(verifier);
    // Copies of the packaged layouts, so these windows are tested with the real objects and
    // durations.
    for (const char* name : {"AdRewardWaiterWindow", "CheckConnectionWindow"}) {
      resources.Write(std::string("UI/") + name + ".json", ReadResource(std::string("UI/") + name + ".json"));
    }
    // The button names its placement here, so tests script DoubleBossReward. The children NoAds
    // and WatchAd are both the button's fields and the names Shown looks up.
    resources.Write("UI/AdOfferWindow.json", R"({ "name": "AdOfferWindow",
      "components": [ { "type": "RectTransform" }, { "type": "AdOfferWindow" } ],
      "children": [ { "name": "Offer",
        "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" },
          { "type": "AdButtonView", "fields": { "NoAds": "NoAds", "WatchAd": "WatchAd", "placement": "DoubleBossReward",
                                                "onAdWatched": "OnAdWatched", "onAdRewardedInstantly": "Collect" } } ],
        "children": [ { "name": "NoAds", "components": [ { "type": "RectTransform" } ] },
                      { "name": "WatchAd", "components": [ { "type": "RectTransform" } ] } ] } ] })");
  }

  /// Opens the window and runs the frame in which its button starts.
  Handle<AdOfferWindow> OpenOffer() {
    Handle<AdOfferWindow> window = builder->CreateWindow<AdOfferWindow>(UiRootType::Local);
    Step();
    return window;
  }
  static AdButtonView& ButtonOf(AdOfferWindow& window) {
    return *window.gameObject().transform().Find("Offer")->gameObject().GetComponent<AdButtonView>();
  }
  static bool Shown(AdButtonView& button, const char* child) {
    return button.gameObject().transform().Find(child)->gameObject().ActiveSelf();
  }

  /// The windows of a type now open, oldest first.
  template <typename T>
  std::vector<T*> OpenWindows() const {
    std::vector<T*> found;
    for (const auto& open : builder->CurrentWindows()) {
      // The cast also accepts types derived from T, and windows of other types are skipped. The
      // order is that of CurrentWindows.
      if (auto* window = dynamic_cast<T*>(open.Get())) found.push_back(window);
    }
    return found;
  }

  // These members are created before the constructor's body runs, so the bindings there receive
  // finished objects. The host comes from the base fixture and exists by then.
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<StepCoroutines> coroutines = std::make_shared<StepCoroutines>(host->Routines());
  std::shared_ptr<BannerConfig> banner = std::make_shared<BannerConfig>();
  std::shared_ptr<HeldVerifier> verifier = std::make_shared<HeldVerifier>();
};

}  // namespace mg::test
