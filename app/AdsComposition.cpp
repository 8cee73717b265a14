#include "app/AdsComposition.h"

#include <memory>
#include <utility>

#include "core/settings/SettingsAssetHolder.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/UiRoot.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/services/AdMediationSettings.h"
#include "platform/services/LocalAdMediationService.h"
#include "services/ads/AdvertisingInstaller.h"
#include "services/ads/ApplovinMaxAdsInstaller.h"
#include "services/ads/FakeAdWindow.h"
#include "services/ads/FakeBannerPanel.h"

namespace mg {

namespace {

Task<void> ReportWhenDone(Task<AdWatchResult> shown, std::function<void(bool)> done) {
  const AdWatchResult result = co_await shown;
  done(result == AdWatchResult::Watched);
}

// In a window the local service's ads are the count-down window, over everything else on the
// Local root; the player closes them early or waits for the end.
AdScreen WindowAdScreen(Injector& injector) {
  return [&injector](const AdScreenRequest& request, std::function<void(bool)> done) {
    try {
      auto builder = injector.Get<UiBuilder>();
      Handle<FakeAdWindow> window = builder->CreateWindow<FakeAdWindow>(UiRootType::Local);
      if (!window) {
        done(false);
        return;
      }
      TaskCompletionSource<AdWatchResult> source;
      window->Placement = request.placement;
      window->IsRewarded = request.rewarded;
      window->waitTime = static_cast<float>(request.seconds);
      window->Tcs = source;
      ReportWhenDone(source.GetTask(), std::move(done));
    } catch (const std::exception& error) {
      LogErrorF("[ads] the ad could not be shown: {}", error.what());
      done(false);
    }
  };
}

// The banner is a strip at the bottom of the Local root, made the first time it shows.
BannerScreen WindowBannerScreen(Injector& injector) {
  auto panel = std::make_shared<Handle<FakeBannerPanel>>();
  return [&injector, panel](bool shown) {
    if (!panel->Get()) {
      if (!shown) return;
      SceneManager& scenes = *injector.Get<SceneManager>();
      UiRoot* local = nullptr;
      for (UiRoot* root : scenes.FindObjectsOfType<UiRoot>())
        if (root->Type() == UiRootType::Local) local = root;
      if (local == nullptr) {
        LogWarning("[ads] no Local UI root for the banner");
        return;
      }
      GameObject& banner = scenes.Instantiate("UI/FakeBannerPanel", &local->transform(), false);
      *panel = Handle<FakeBannerPanel>(banner.GetComponent<FakeBannerPanel>());
      if (!panel->Get()) return;
    }
    if (shown)
      (*panel)->Show();
    else
      (*panel)->Hide();
  };
}

}  // namespace

void ComposeAds(AppComposition& composition, Host& host) {
  composition.installers[InstallerSlot::Advertising] = [] { return std::make_shared<AdvertisingInstaller>(); };
  composition.installers[InstallerSlot::ApplovinMaxAds] = [] { return std::make_shared<ApplovinMaxAdsInstaller>(); };

  Host* hostPtr = &host;
  composition.bindImplicit = [previous = std::move(composition.bindImplicit), hostPtr](Injector& injector) {
    if (previous) previous(injector);
    InspectorSettings<AdMediationSettings> settings;
    settings.Load(hostPtr->GetResources());
    auto service = std::make_shared<LocalAdMediationService>(settings.Data.value_or(AdMediationSettings{}),
                                                             hostPtr->GetTimers(), hostPtr->Random());
    // Headless runs (tests, simulations) play each ad to the outcome its settings give.
    if (!hostPtr->Options().headless) {
      service->SetAdScreen(WindowAdScreen(injector));
      service->SetBannerScreen(WindowBannerScreen(injector));
    }
    injector.Bind<IAdMediationService, LocalAdMediationService>().CrossContext().ToValue(service);
  };
}

}  // namespace mg
