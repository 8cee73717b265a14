#pragma once
// What the application core runs but does not own: the module installers and the steps
// of its sequences that other modules carry out. The core fills every slot with a
// stand-in; the layer that links the modules puts the real ones in:
//
//   AppComposition composition = AppComposition::WithStandIns();
//   composition.installers[InstallerSlot::Wallet] = [] { return std::make_shared<WalletInstaller>(); };
//   composition.waitAndApplySave = Step<GameSceneLoaded, WaitAndApplySaveCommand>();
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "core/context/StartSignals.h"
#include "core/installers/IAddonInstaller.h"
#include "core/logic/LogicSignals.h"
#include "platform/di/Injector.h"
#include "platform/signals/CommandBinder.h"

namespace mg {

/// The twelve module installers, in install order.
enum class InstallerSlot : std::size_t {
  Rewards,
  DebugPanel,
  Analytics,
  AnalyticsFirebasePlatform,
  AnalyticsFacebookPlatform,
  AnalyticsAdjustPlatform,
  AnalyticsAppsFlyerPlatform,
  Advertising,
  ApplovinMaxAds,
  Wallet,
  Game,
  Notifications,
};
inline constexpr std::size_t kInstallerSlotCount = 12;

using InstallerFactory = std::function<std::shared_ptr<IAddonInstaller>()>;

/// Appends one module's command(s) to a sequence being bound.
template <typename S>
using SequenceStep = std::function<void(CommandBindingBuilder<S>&)>;

/// The step that runs command C.
template <typename S, typename C>
SequenceStep<S> Step() {
  return [](CommandBindingBuilder<S>& builder) { builder.template To<C>(); };
}

struct AppComposition {
  /// A composition whose every slot holds the core's stand-in.
  static AppComposition WithStandIns();

  struct Installers {
    std::array<InstallerFactory, kInstallerSlotCount> factories;
    InstallerFactory& operator[](InstallerSlot slot) { return factories[static_cast<std::size_t>(slot)]; }
    const InstallerFactory& operator[](InstallerSlot slot) const { return factories[static_cast<std::size_t>(slot)]; }
  } installers;

  /// Binds the two configuration fetchers (IConfigFetcher named FetcherOrigin::Remote and
  /// ::Local, the remote one also as IConfigProvider) and the IConfigTypeFiller.
  std::function<void(Injector&)> bindRemoteConfiguration;
  /// Types other modules mark for implicit binding (weak single instances), bound first.
  std::function<void(Injector&)> bindImplicit;
  /// Signal bindings of signals the core does not own (the save writer, localisation).
  std::function<void(CommandBinder&)> bindModuleCommands;
  /// Called as each start-up update begins; what it returns is released as that update ends (by
  /// return or by an exception), and writes once what the update's saves asked for: stores of the
  /// modules that batch their writes, as the application does for the preferences. Empty: none.
  std::function<std::shared_ptr<void>()> holdStartUpdateWrites;

  // StartApp
  SequenceStep<StartApp> prepareLocalization;
  // PerformInitialStartup / PerformUsualStartup
  SequenceStep<PerformInitialStartup> prepareInitialSave;
  SequenceStep<PerformUsualStartup> processSave;
  // GameSceneLoaded
  SequenceStep<GameSceneLoaded> openStartGameWindow;
  SequenceStep<GameSceneLoaded> openAdRewardWaiterWindow;
  SequenceStep<GameSceneLoaded> buildEnemyField;
  SequenceStep<GameSceneLoaded> waitAndApplySave;
  SequenceStep<GameSceneLoaded> tryUnblockSaves;
  SequenceStep<GameSceneLoaded> setUpLocalNotifications;
  SequenceStep<GameSceneLoaded> sendRetentionEvent;
  // ReloadGameCompletely
  SequenceStep<ReloadGameCompletely> blockSavingToInitialState;
};

}  // namespace mg
