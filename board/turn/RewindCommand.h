#pragma once
// The last chance's push-back: every block steps back up two rows, one step after the
// other (the mega boss undoing its last two steps); blocks above the fifth row leave first,
// and a block reaching the sixth after its first step leaves there. Ends with EnemyMoveEnd
// {false, false}. Holds its sequence until then.
#include <memory>

#include "board/field/FieldSettings.h"
#include "board/field/FieldSettingsData.h"
#include "board/field/IEnemyField.h"
#include "board/signals/GameSignals.h"
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IBossMoveProvider.h"
#include "platform/signals/Command.h"
#include "platform/time/IClock.h"

namespace mg {

class RewindCommand : public SignalCommand<MakeRewindSignal> {
  Inject<IEnemyField> EnemyField;
  Inject<EnemyMoveEnd> enemyMoveEndSignal;
  Inject<mg::FieldSettings> FieldSettings;
  Inject<ICoroutineProvider> Coroutiner;
  Inject<IBossMoveProvider> BossFightProvider;
  Inject<IClock> Clock;
  MG_INJECT(EnemyField, enemyMoveEndSignal, FieldSettings, Coroutiner, BossFightProvider, Clock)

 public:
  /// The highest row a block may stand on and still be pushed back.
  static constexpr int kHighestRewoundRow = 5;

  void Execute() override;

 private:
  static Routine RewindRoutine(std::shared_ptr<RewindCommand> self);

  EnemyFieldAnimationParameters animationParameters;
};

}  // namespace mg
