#pragma once
// The enemy move of a turn: every block steps one row toward the defence (the running boss
// fight's mega boss along its way), all starting in the same update; gem and key blocks on
// the last row go to waste first. At the end, in one update: the danger zone, the blocks
// that came through (only when some did), then EnemyMoveEnd. Holds its sequence from
// Execute to that end, except on a frozen field with blocks, which skips the move at once.
#include <memory>

#include "board/field/FieldSettings.h"
#include "board/field/FieldSettingsData.h"
#include "board/field/IEnemyField.h"
#include "board/signals/GameSignals.h"
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IBossMoveProvider.h"
#include "core/contracts/IFreezeAbility.h"
#include "platform/signals/Command.h"
#include "platform/time/IClock.h"

namespace mg {

class MoveEnemiesCommand : public SignalCommand<mg::EnemyMoveStart> {
  Inject<mg::FieldSettings> FieldSettings;
  Inject<IEnemyField> EnemyField;
  Inject<EnemyMoveEnd> enemyMoveEndSignal;
  Inject<mg::EnemiesComeSignal> EnemiesComeSignal;
  Inject<ICoroutineProvider> Coroutiner;
  Inject<IFreezeAbility> FreezeAbility;
  Inject<IBossMoveProvider> BossFightProvider;
  Inject<IClock> Clock;
  MG_INJECT(FieldSettings, EnemyField, enemyMoveEndSignal, EnemiesComeSignal, Coroutiner, FreezeAbility,
            BossFightProvider, Clock)

 public:
  void Execute() override;

 private:
  static Routine MoveRoutine(std::shared_ptr<MoveEnemiesCommand> self);

  EnemyFieldAnimationParameters animationParameters;
};

}  // namespace mg
