#pragma once
// Small gem rewards for achievements during a run: every so many gem blocks or blocks
// destroyed, a boss destroyed, a defender merged up to a high level. Each kind has its own
// cooldown; on top, one window at most per gameplay cooldown, none shortly after an ad, none
// during a boss fight or within 5 s of winning one, none before the configured wave. An earned
// window waits for the end of the enemy move and is dropped when that move let blocks through.
// Times are game time in seconds.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/signals/GameSignals.h"
#include "core/contracts/AdSignals.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "core/windows/UiBuilder.h"
#include "modes/session/IGameModeInfo.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/time/IClock.h"
#include "core/contracts/InterstitialAchievementsConfig.h"
#include "ui/rewards/InterstitialAchievementOptions.h"

namespace mg {

class BlockBaseView;
class Injector;

class InterstitialAchievementProvider : public LifetimeOwner {
  Inject<mg::InterstitialAchievementsConfig> Config;
  Inject<mg::UiBuilder> UiBuilder;
  Inject<mg::BlockDestroyed> BlockDestroyed;
  Inject<mg::DefenderMergeWith> DefenderMergeWith;
  Inject<mg::LevelFailed> LevelFailed;
  Inject<mg::EnemyMoveEnd> EnemyMoveEnd;
  Inject<mg::RewardedAdWatched> RewardedAdWatched;
  Inject<mg::InterstitialAdWatched> InterstitialAdWatched;
  Inject<IBossFightProvider> BossFightProvider;
  Inject<IGameModeInfo> GameModeInfo;
  Inject<IEndlessModeInfo> EndlessModeInfo;
  Inject<IGameModifiersProvider> GameModifiersProvider;
  Inject<IClock> Clock;
  Inject<Injector> Binder;
  MG_INJECT(Config, UiBuilder, BlockDestroyed, DefenderMergeWith, LevelFailed, EnemyMoveEnd, RewardedAdWatched,
            InterstitialAdWatched, BossFightProvider, GameModeInfo, EndlessModeInfo, GameModifiersProvider, Clock, Binder)

 public:
  static constexpr std::string_view BOSS_KEY = "idBossDefeated";
  static constexpr std::string_view ENEMY_KEY = "idCubesDestroyed";
  static constexpr std::string_view GEMS_KEY = "idGemsCollected";
  static constexpr std::string_view MERGE_KEY = "idDefenderCreated";
  /// No window comes within this many seconds of a won boss fight.
  static constexpr double kAfterBossFightSeconds = 5;

  /// Listens to the run and sets every trigger clock to now; called once, by the game's initializer.
  void Prepare();

  /// Schedules a window for the end of the enemy move; false when the rules refuse it now.
  bool CreateRewardWindowWithOptions(const InterstitialAchievementOptions& options);

  int GemsCollected() const { return gemsCollected_; }
  int BlocksDestroyed() const { return blocksDestroyed_; }
  /// The window waiting for the end of the enemy move, if any.
  const std::optional<InterstitialAchievementOptions>& WaitingWindow() const { return waiting_; }

 private:
  double Now() const { return Clock->Time(); }
  void ResetCounters();
  void OnBlockDestroyed(const Handle<BlockBaseView>& block);
  void OnMerge(const DefenderMergeModel& merge);
  void OnEnemyMoveEnd(const EnemyMoveEndModel& move);
  void OnBossDefeated();
  /// Any ad's end, whatever its result, starts the ad cooldown.
  void OnAdWatched(const AdWatchResult& result, const std::string& placement);
  bool DailyGoalCompleted() const;

  int gemsCollected_ = 0;
  int blocksDestroyed_ = 0;
  int lastLevelMergeTriggered_ = 0;
  double lastTimeWindowAppeared_ = 0;
  double lastTimeGemsTriggered_ = 0;
  double lastTimeBlocksTriggered_ = 0;
  double lastTimeBossTriggered_ = 0;
  double lastTimeMergeTriggered_ = 0;
  double adCooldown_ = 0;
  std::optional<InterstitialAchievementOptions> waiting_;
};

}  // namespace mg
