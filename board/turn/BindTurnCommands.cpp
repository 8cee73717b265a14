#include "board/turn/BindTurnCommands.h"

#include "board/turn/EnemySpawnCommand.h"
#include "board/turn/FireCommand.h"
#include "board/turn/MoveEnemiesCommand.h"
#include "board/turn/RewindCommand.h"
#include "platform/signals/CommandBinder.h"

namespace mg {

void BindTurnCommands(CommandBinder& binder) {
  binder.Bind<FireStartSignal>().To<FireCommand>();
  binder.Bind<EnemyMoveStart>().To<MoveEnemiesCommand>();
  binder.Bind<EnemySpawnSignal>().To<EnemySpawnCommand>();
  binder.Bind<MakeRewindSignal>().To<RewindCommand>();
}

}  // namespace mg
