#pragma once
// Remembers which mode runs and is the one object the board talks to: every hit, every
// finished move and every read of the rule modifiers goes through it to the running mode.
#include <memory>

#include "core/contracts/IGameModeSelector.h"
#include "modes/session/GameModeBase.h"
#include "modes/session/IGameModeInfo.h"
#include "platform/di/Inject.h"
#include "platform/di/LazyInject.h"

namespace mg {

class EndlessModeManager;
class DailyChallengeModeBase;

class GameModeSelector final : public GameModeBase, public IGameModeSelector, public IGameModeInfo, public Injectable {
 public:
  // IGameModeSelector
  void StartEndlessMode() override;
  /// Refused with a logged error while the Daily mode is not bound.
  void StartDailyChallengeMode(std::shared_ptr<const DailyChallengeModeData> data) override;
  void RestartCurrentMode() override;
  void Finish() override;
  void HeadStart(const HeadStartData& data) override;
  GameMode Mode() const override;

  // IGameModeInfo: a broken invariant (std::logic_error) before the first start.
  int Score() const override;
  int Wave() const override;
  int BestScore() const override;
  int EnemiesCome() const override;
  int CurrentAttempt() const override;
  int RewindsMadeAd() const override;
  int SpawnLevelMax() const override;
  int GoalProgress() const override;
  int GoalTarget() const override;
  DailyChallengeGoalType GoalType() const override;
  const DailyChallengeModeData* Challenge() const override;

  // The board's calls, passed to the running mode unchanged.
  void OnBlockReceiveDamage(const DamageReceivedData& data) override;
  void OnDefenderMerged(const DefenderMergeModel& model) override;
  void OnDefenderMoved(const DefenderSwapModel& model) override;
  void OnDefenderSwapped(const DefenderSwapModel& model) override;
  void OnDefenderPlaced(const DefenderSwapModel& model) override;
  void OnDefenderPlacedAndMerged(const DefenderMergeModel& model) override;
  const IGameModifiers& Modifiers() const override;

 private:
  GameModeBase& Current() const;
  DailyChallengeModeBase& Daily() const;

  Inject<EndlessModeManager> endlessModeManager;
  LazyInject<DailyChallengeModeBase> DailyChallengeModeManager;
  MG_INJECT(endlessModeManager, DailyChallengeModeManager)

  GameModeBase* currentMode = nullptr;
};

}  // namespace mg
