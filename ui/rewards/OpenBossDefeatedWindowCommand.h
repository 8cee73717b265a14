#pragma once
// A boss destroyed: one update later the boss window opens with the fight's options (when the
// boss reward is on, and not over a Daily challenge that is done or one short of its goal),
// and the first boss defeated at or past the rate-us wave also opens the rate-us prompt, once
// per installation. The command returns at once; its routine carries it.
#include <memory>
#include <optional>

#include "board/signals/GameSignals.h"
#include "board/waves/AttackersSpawnerConfig.h"
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IGameModeSelector.h"
#include "core/contracts/TutorialConfig.h"
#include "core/prefs/PrefsStoredValue.h"
#include "core/windows/UiBuilder.h"
#include "modes/boss/InGameRewardsConfig.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"
#include "platform/storage/PreferencesStore.h"

namespace mg {

class OpenBossDefeatedWindowCommand : public SignalCommand<OpenBossDefeatedWindow> {
  Inject<mg::UiBuilder> UiBuilder;
  Inject<IEndlessModeInfo> EndlessModeInfo;
  /// Kept, not used.
  Inject<mg::AttackersSpawnerConfig> AttackersSpawnerConfig;
  Inject<mg::RateUsWindowOpened> RateUsWindowOpened;
  Inject<mg::InGameRewardsConfig> InGameRewardsConfig;
  Inject<IGameModeSelector> GameMode;
  Inject<mg::TutorialConfig> TutorialConfig;
  Inject<ICoroutineProvider> CoroutineProvider;
  Inject<PreferencesStore> Preferences;
  MG_INJECT(UiBuilder, EndlessModeInfo, AttackersSpawnerConfig, RateUsWindowOpened, InGameRewardsConfig, GameMode,
            TutorialConfig, CoroutineProvider, Preferences)

 public:
  /// The preference that remembers the prompt opened ("local:RateUsShowed").
  static constexpr const char* kRateUsShowedKey = "RateUsShowed";

  void Execute() override;

 private:
  static Routine Open(std::shared_ptr<OpenBossDefeatedWindowCommand> self);
  /// Whether a Daily challenge at or one short of its goal keeps both windows shut.
  bool DailyGoalAtHand();
};

}  // namespace mg
