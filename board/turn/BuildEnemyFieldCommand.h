#pragma once
// A step of the game scene's start: makes the board object.
#include "board/field/IEnemyField.h"
#include "platform/signals/Command.h"

namespace mg {

class BuildEnemyFieldCommand : public Command {
  Inject<IEnemyField> EnemyField;
  MG_INJECT(EnemyField)

 public:
  void Execute() override;
};

}  // namespace mg
