#include "board/turn/ProcessEnemyMoveResultCommand.h"

namespace mg {

void ProcessEnemyMoveResultCommand::Execute() {}

}  // namespace mg
