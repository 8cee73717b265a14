#pragma once
// A defender dropped on the sell zone: credits its sale and removes it. The player keeps
// the move (no end of move, dragging unchanged). Fails quietly for an empty slot, a locked
// defender, or a sale that would leave no defender the player could move.
#include "board/economy/IEconomicManager.h"
#include "board/field/IDefenceField.h"
#include "board/signals/GameSignals.h"
#include "platform/signals/Command.h"

namespace mg {

class DefenderSellCommand : public SignalCommand<DefenderSell> {
  Inject<IEconomicManager> economicManager;
  Inject<IDefenceField> DefenceField;
  MG_INJECT(economicManager, DefenceField)

 public:
  void Execute() override;
};

}  // namespace mg
