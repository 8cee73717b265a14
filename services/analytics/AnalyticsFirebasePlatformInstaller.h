#pragma once
// The analytics service's module: once the ad service has initialised, the service gets the
// user id and the app-open event, and its platform joins the hub.
#include <memory>
#include <string>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IAdvertiser.h"
#include "core/installers/AddonInstaller.h"
#include "core/startup/ResettableDeviceId.h"
#include "platform/di/LazyInject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/services/IFirebaseAnalytics.h"
#include "services/analytics/IAnalyticsPlatformRegistry.h"

namespace mg {

class AnalyticsFirebasePlatformInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Cindral.Analytics.FirebasePlatform";

  /// Starts the service right after its injection (see Start).
  class AnalyticsInitializer : public Injectable, public LifetimeOwner {
    /// The ad service the start waits for; a composition without ads has nothing to wait for.
    LazyInject<IAdvertiser> Advertiser;
    Inject<IAnalyticsPlatformRegistry> Registry;
    Inject<ResettableDeviceId> DeviceId;
    Inject<IFirebaseAnalytics> Service;
    Inject<ICoroutineProvider> Coroutines;
    MG_INJECT(Advertiser, Registry, DeviceId, Service, Coroutines)

   public:
    /// True once the platform is registered.
    bool Completed() const { return completed_; }

   protected:
    void PostConstruct() override;

   private:
    /// Waits, checking once per update, until the ad service is initialised; then sets the user
    /// id and logs the app-open event (a failure is logged and the start goes on) and registers
    /// a new FirebaseAnalyticsPlatform.
    Routine Start();
    bool completed_ = false;
  };

  class Initializer final : public ILogicComponentInitializer {
    Inject<IAnalyticsPlatformRegistry> Registry;
    Inject<ResettableDeviceId> DeviceId;
    Inject<AnalyticsInitializer> StartUp;
    MG_INJECT(Registry, DeviceId, StartUp)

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
