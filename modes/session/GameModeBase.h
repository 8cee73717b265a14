#pragma once
// Base of the two modes of play. The board reaches the running one through the mode
// selector: every hit, every finished move and the rule modifiers.
#include "core/contracts/GameMode.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "core/contracts/ILevelAnalytic.h"
#include "core/contracts/IScoreManager.h"

namespace mg {

class GameModeBase : public IScoreManager, public ILevelAnalytic, public IGameModifiersProvider {
 public:
  using GameMode = mg::GameMode;

  /// Ends the run: its turn listeners go and its timers stop.
  virtual void Finish() = 0;
  void OnBlockReceiveDamage(const DamageReceivedData& data) override = 0;
  virtual GameMode Mode() const = 0;
  void OnDefenderMerged(const DefenderMergeModel& model) override = 0;
  void OnDefenderMoved(const DefenderSwapModel& model) override = 0;
  void OnDefenderSwapped(const DefenderSwapModel& model) override = 0;
  void OnDefenderPlaced(const DefenderSwapModel& model) override = 0;
  void OnDefenderPlacedAndMerged(const DefenderMergeModel& model) override = 0;
  const IGameModifiers& Modifiers() const override = 0;
};

}  // namespace mg
