// The composition the core runs with when no module supplies its part.
#include "core/context/AppComposition.h"
#include "core/contracts/AdSignals.h"
#ifndef NDEBUG
#include "core/kits/debugpanel/DebugPanelInstaller.h"
#endif
#include "core/standins/Analytics.h"
#include "core/standins/FreshSaveHolder.h"
#include "core/standins/GameModifiersProvider.h"
#include "core/standins/HandFreshSaveCommand.h"
#include "core/standins/ModuleInstaller.h"
#include "core/standins/NoAds.h"
#include "core/standins/PrepareFreshStartCommand.h"
#include "core/standins/Rewarder.h"
#include "core/standins/StarsMultiplier.h"
#include "core/standins/TutorialManager.h"

namespace mg {

namespace {
InstallerFactory Module(const char* name, bool hasInitializer) {
  return [name, hasInitializer] { return std::make_shared<standin::ModuleInstaller>(name, hasInitializer); };
}
}  // namespace

AppComposition AppComposition::WithStandIns() {
  AppComposition composition;
  auto& installers = composition.installers;
  installers[InstallerSlot::Rewards] = Module("Nymora.Achievements", true);
#ifndef NDEBUG
  installers[InstallerSlot::DebugPanel] = [] { return std::make_shared<DebugPanelInstaller>(); };
#else
  // Release builds carry no debug panel: the slot keeps the module's name and does nothing.
  installers[InstallerSlot::DebugPanel] = Module("Nymora.DebugPanel", true);
#endif
  installers[InstallerSlot::Analytics] = Module("Nymora.Analytics", false);
  installers[InstallerSlot::AnalyticsFirebasePlatform] = Module("Cindral.Analytics.FirebasePlatform", true);
  installers[InstallerSlot::AnalyticsFacebookPlatform] = Module("Cindral.Analytics.FacebookPlatform", true);
  installers[InstallerSlot::AnalyticsAdjustPlatform] = Module("Cindral.Analytics.AppsFlyerPlatform", false);
  installers[InstallerSlot::AnalyticsAppsFlyerPlatform] = Module("Nymora.Analytics.AppsFlyerPlatform", true);
  installers[InstallerSlot::Advertising] = Module("Core.Advertising", true);
  installers[InstallerSlot::ApplovinMaxAds] = Module("Nymora.Advertisement.ApplovinMax", false);
  installers[InstallerSlot::Wallet] = Module("Core.Wallet", true);
  installers[InstallerSlot::Game] = Module("Game", true);
  installers[InstallerSlot::Notifications] = Module("Nymora.Notifications", false);

  composition.bindImplicit = [](Injector& injector) {
    injector.Bind<standin::FreshSaveHolder>().Weak().ToSingle();
    // Weak: the analytics module's own binding replaces it.
    injector.Bind<IAnalytics, IAnalyticsEventTracker>().Weak().ToSingle<standin::Analytics>();
    // Neutral answers for the board until the modes, rewards and shop modules bind theirs.
    injector.Bind<IGameModifiersProvider>().Weak().ToSingle<standin::GameModifiersProvider>();
    injector.Bind<IStarsMultiplier>().Weak().ToSingle<standin::StarsMultiplier>();
    injector.Bind<ITutorialManager>().Weak().ToSingle<standin::TutorialManager>();
    injector.Bind<IRewarder>().Weak().ToSingle<standin::Rewarder>();
    // No ad network until the ads module binds its advertiser and signals.
    injector.Bind<IAdvertiser>().Weak().ToSingle<standin::NoAds>();
    injector.Bind<InterstitialAdRequested>().Weak().ToSingle();
    injector.Bind<RewardedAdRequested>().Weak().ToSingle();
  };
  composition.processSave = Step<PerformUsualStartup, standin::HandFreshSaveCommand>();
  composition.prepareInitialSave = Step<PerformInitialStartup, standin::HandFreshSaveCommand>();
  composition.waitAndApplySave = Step<GameSceneLoaded, standin::PrepareFreshStartCommand>();
  // The windows, the enemy field, localisation, notifications, the retention event and the
  // unblocking of saves have no stand-in step: their sequences simply go on without them.
  return composition;
}

}  // namespace mg
