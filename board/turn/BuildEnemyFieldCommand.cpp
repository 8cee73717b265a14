#include "board/turn/BuildEnemyFieldCommand.h"

#include "board/field/IEnemyField.h"

namespace mg {

void BuildEnemyFieldCommand::Execute() { EnemyField->LoadField(); }

}  // namespace mg
