#include "app/AnalyticsComposition.h"

#include <memory>

#include "app/AdRevenueReporting.h"
#include "app/LocalAppsFlyerSettings.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/services/LocalAdjust.h"
#include "platform/services/LocalAppsFlyer.h"
#include "platform/services/LocalFacebookSdk.h"
#include "platform/services/LocalFirebaseAnalytics.h"
#include "platform/time/IClock.h"
#include "services/analytics/AnalyticsAdjustPlatformInstaller.h"
#include "services/analytics/AnalyticsAppsFlyerPlatformInstaller.h"
#include "services/analytics/AnalyticsFacebookPlatformInstaller.h"
#include "services/analytics/AnalyticsFirebasePlatformInstaller.h"
#include "services/analytics/AnalyticsInstaller.h"

namespace mg {

namespace {

template <typename T>
InstallerFactory Installer() {
  return [] { return std::make_shared<T>(); };
}

template <typename T>
void Chain(std::function<void(T&)>& slot, std::function<void(T&)> next) {
  slot = [first = std::move(slot), next = std::move(next)](T& target) {
    if (first) first(target);
    next(target);
  };
}

LocalAppsFlyerOptions AppsFlyerOptions(const Resources* resources) {
  LocalAppsFlyerOptions options;
  if (resources == nullptr) return options;
  LocalAppsFlyerSettings settings;
  if (!settings.Load(*resources)) return options;
  if (settings.Data->ConversionData.is_object()) options.conversionData = settings.Data->ConversionData.dump();
  if (!settings.Data->Failure.empty()) options.failure = settings.Data->Failure;
  return options;
}

}  // namespace

void ComposeAnalytics(AppComposition& composition, const HostServices& services) {
  auto& installers = composition.installers;
  installers[InstallerSlot::Analytics] = Installer<AnalyticsInstaller>();
  installers[InstallerSlot::AnalyticsFirebasePlatform] = Installer<AnalyticsFirebasePlatformInstaller>();
  installers[InstallerSlot::AnalyticsFacebookPlatform] = Installer<AnalyticsFacebookPlatformInstaller>();
  installers[InstallerSlot::AnalyticsAdjustPlatform] = Installer<AnalyticsAdjustPlatformInstaller>();
  installers[InstallerSlot::AnalyticsAppsFlyerPlatform] = Installer<AnalyticsAppsFlyerPlatformInstaller>();

  Chain<Injector>(composition.bindImplicit, [services](Injector& injector) {
    IFileStorage& storage = *services.storage;
    IClock* clock = services.clock;
    MainThreadDispatcher* dispatcher = services.dispatcher;
    ServiceEventLog::Clock now = [clock] { return clock->UtcNow(); };
    ServicePost post = [dispatcher](std::function<void()> job) { dispatcher->Post(std::move(job)); };
    injector.Bind<IFirebaseAnalytics>().CrossContext().ToValue(std::make_shared<LocalFirebaseAnalytics>(storage, now));
    injector.Bind<IFacebookSdk>().CrossContext().ToValue(std::make_shared<LocalFacebookSdk>(storage, now, post));
    injector.Bind<IAdjust>().CrossContext().ToValue(std::make_shared<LocalAdjust>(storage, now));
    injector.Bind<IAppsFlyer>().CrossContext().ToValue(
        std::make_shared<LocalAppsFlyer>(storage, now, post, AppsFlyerOptions(services.resources)));
    // The ad provider's paid impressions reach the same two services (its own binding is weak).
    injector.Bind<IAdRevenueServices>().ToSingle<AdRevenueReporting>();
  });
}

}  // namespace mg
