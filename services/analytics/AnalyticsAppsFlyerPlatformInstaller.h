#pragma once
// The conversion attribution service's module: once the ad service has initialised, the service
// is started with the account from AppsFlyerSettings and the conversion-data listener, and its
// platform joins the hub (also when the start failed: the failure is logged).
#include <memory>
#include <string>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IAdvertiser.h"
#include "core/installers/AddonInstaller.h"
#include "core/startup/ResettableDeviceId.h"
#include "platform/di/LazyInject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/IAppsFlyer.h"
#include "platform/services/IFirebaseAnalytics.h"
#include "services/analytics/IAnalyticsPlatformRegistry.h"

namespace mg {

class AppsFlyerTrackerCallbacks;

class AnalyticsAppsFlyerPlatformInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Nymora.Analytics.AppsFlyerPlatform";
  /// The persistent object that carries the conversion-data listener.
  static constexpr const char* ListenerObjectName = "AppsFlyerObject";

  /// Starts the service right after its injection (see Start).
  class AnalyticsInitializer : public Injectable, public LifetimeOwner {
    /// The ad service the start waits for; a composition without ads has nothing to wait for.
    LazyInject<IAdvertiser> Advertiser;
    Inject<IAnalyticsPlatformRegistry> Registry;
    Inject<ResettableDeviceId> DeviceId;
    Inject<IAppsFlyer> Service;
    Inject<IFirebaseAnalytics> Analytics;
    Inject<Resources> Assets;
    Inject<ICoroutineProvider> Coroutines;
    /// Where the listener's object lives; without scenes the initializer keeps the listener.
    LazyInject<SceneManager> Scenes;
    MG_INJECT(Advertiser, Registry, DeviceId, Service, Analytics, Assets, Coroutines, Scenes)

   public:
    AnalyticsInitializer();
    ~AnalyticsInitializer() override;
    /// True once the platform is registered.
    bool Completed() const { return completed_; }
    /// The listener handed to the service; null before the start.
    AppsFlyerTrackerCallbacks* Listener() const { return listener_; }

   protected:
    void PostConstruct() override;

   private:
    /// Waits, checking once per update, until the ad service is initialised; starts the service
    /// (a failure is logged) and registers a new AppsFlyerPlatform either way.
    Routine Start();
    void StartService();
    bool completed_ = false;
    AppsFlyerTrackerCallbacks* listener_ = nullptr;
    std::unique_ptr<AppsFlyerTrackerCallbacks> ownedListener_;
  };

  class Initializer final : public ILogicComponentInitializer {
    Inject<ResettableDeviceId> DeviceId;
    Inject<AnalyticsInitializer> StartUp;
    MG_INJECT(DeviceId, StartUp)

   public:
    void Prepare() override {}
  };

  std::string Name() const override { return ModuleName; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override { return std::make_shared<Initializer>(); }
  static void InstallBindings(Injector& injector) { injector.Bind<AnalyticsInitializer>().ToSingle(); }

 protected:
  void InstallBindings() override { InstallBindings(InjectionBinder()); }
};

}  // namespace mg
