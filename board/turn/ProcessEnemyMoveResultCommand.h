#pragma once
// Takes the end of an enemy move; the running mode handles that end itself, so this does
// nothing and nothing binds it.
#include "board/signals/GameSignals.h"
#include "platform/signals/Command.h"

namespace mg {

class ProcessEnemyMoveResultCommand : public SignalCommand<EnemyMoveEnd> {
 public:
  void Execute() override;
};

}  // namespace mg
