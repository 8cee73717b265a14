#pragma once
// A defender dropped on an empty slot stands there at once; the move is reported and ends
// the player's move. Fails quietly (the defender back on its slot when it has one) for a
// record that no longer holds, and for a locked defender.
#include "board/signals/GameSignals.h"
#include "core/contracts/ILevelAnalytic.h"
#include "platform/signals/Command.h"

namespace mg {

class DefenderMoveCommand : public SignalCommand<DefenderMovedToCell> {
  Inject<PlayerEndMove> playerEndMoveSignal;
  Inject<ILevelAnalytic> levelAnalytic;
  MG_INJECT(playerEndMoveSignal, levelAnalytic)

 public:
  void Execute() override;
};

}  // namespace mg
