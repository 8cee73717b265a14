#pragma once
// The social network's module: its platform joins the hub at install (it drops events until
// the SDK is initialised); once the ad service has initialised, the SDK starts.
#include <memory>
#include <string>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IAdvertiser.h"
#include "core/installers/AddonInstaller.h"
#include "platform/di/LazyInject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/services/IFacebookSdk.h"
#include "services/analytics/FacebookIdReceived.h"
#include "services/analytics/IAnalyticsPlatformRegistry.h"

namespace mg {

class AnalyticsFacebookPlatformInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Cindral.Analytics.FacebookPlatform";

  /// Starts the SDK right after its injection (see Start).
  class AnalyticsInitializer : public Injectable, public LifetimeOwner {
    /// The ad service the start waits for; a composition without ads has nothing to wait for.
    LazyInject<IAdvertiser> Advertiser;
    Inject<FacebookIdReceived> IdReceived;
    Inject<IFacebookSdk> Sdk;
    Inject<ICoroutineProvider> Coroutines;
    MG_INJECT(Advertiser, IdReceived, Sdk, Coroutines)

   public:
    /// True once the start has finished, successfully or not.
    bool Completed() const { return completed_; }

   protected:
    void PostConstruct() override;

   private:
    /// Waits, checking once per update, until the ad service is initialised. An SDK already
    /// started with a token only reports the user id; otherwise the SDK is started, and once it
    /// reports itself initialised the app is activated and the user id reported.
    Routine Start();
    void OnInitComplete();
    void ReportUserId();
    void Finish();
    bool completed_ = false;
  };

  class Initializer final : public ILogicComponentInitializer {
    Inject<IAnalyticsPlatformRegistry> Registry;
    Inject<FacebookIdReceived> IdReceived;
    Inject<AnalyticsInitializer> StartUp;
    MG_INJECT(Registry, IdReceived, StartUp)

   public:
    void Prepare() override {}
  };

  std::string Name() const override { return ModuleName; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override { return std::make_shared<Initializer>(); }
  /// Binds the signal and the start, and registers a FacebookAnalyticsPlatform over the bound
  /// IFacebookSdk with the bound registry.
  static void InstallBindings(Injector& injector);

 protected:
  void InstallBindings() override { InstallBindings(InjectionBinder()); }
};

}  // namespace mg
