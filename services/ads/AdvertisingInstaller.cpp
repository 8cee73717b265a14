/*
 * Binds the ads services and signals, registers the configuration objects and the save record, and
 * supplies the initializer that starts them. Bindings must be in place before the initializer
 * runs, since it has the concrete advertiser and disabler injected.
 */
#include "services/ads/AdvertisingInstaller.h"

#include "core/contracts/AdSignals.h"
#include "core/contracts/BannerConfig.h"
#include "core/contracts/InterstitialConfig.h"
#include "services/ads/AdDisableSaveData.h"
#include "services/ads/TimeProvider.h"
#include "services/saves/SaveInjector.h"

namespace mg {

void AdvertisingInitializer::Prepare() {
  // Safe to reach again when the game scene restarts, as the advertiser ignores repeated calls;
  // the disabler is prepared each time.
  Advertiser->Initialize();
  AdDisabler->Prepare();
}

std::shared_ptr<ILogicComponentInitializer> AdvertisingInstaller::LogicInitializer() {
  return std::make_shared<AdvertisingInitializer>();
}

void AdvertisingInstaller::InstallBindings() {
  Injector& binder = InjectionBinder();
  binder.Bind<IAdvertiser, Advertiser>().CrossContext().ToSingle<Advertiser>();
  binder.Bind<RewardedAdWatched>().CrossContext().ToSingle();
  binder.Bind<RewardedAdRequested>().CrossContext().ToSingle();
  binder.Bind<RewardedAdStarted>().CrossContext().ToSingle();
  binder.Bind<InterstitialAdWatched>().CrossContext().ToSingle();
  binder.Bind<InterstitialAdStarted>().CrossContext().ToSingle();
  binder.Bind<InterstitialAdRequested>().CrossContext().ToSingle();
  binder.Bind<InterstitialAdSuspended>().CrossContext().ToSingle();
  binder.Bind<BannerRequested>().CrossContext().ToSingle();
  binder.Bind<BannerStarted>().CrossContext().ToSingle();
  binder.Bind<BannerWatched>().CrossContext().ToSingle();
  RegisterObjectToConfigure<InterstitialConfig>();
  RegisterObjectToConfigure<BannerConfig>();
  binder.Bind<ITimeProvider>().ToSingle<TimeProvider>();
  // Interface and class must lead to one object: the initializer prepares the class, while the
  // advertiser asks the interface. With two objects, the saved removal of ads would not reach the
  // advertiser.
  binder.Bind<IAdDisabler, AdDisabler>().ToSingle<AdDisabler>();
  // Record types are process-wide; a second context in one process finds it registered.
  static const bool registered = (SaveInjector::Register<AdDisableSaveData>(), true);
  (void)registered;
}

}  // namespace mg
