#include "board/moves/BindDefenderCommands.h"

#include "board/moves/DefenderLoadCommand.h"
#include "board/moves/DefenderMergeCommand.h"
#include "board/moves/DefenderMoveCommand.h"
#include "board/moves/DefenderSellCommand.h"
#include "board/moves/DefenderSwapCommand.h"
#include "platform/signals/CommandBinder.h"

namespace mg {

void BindDefenderCommands(CommandBinder& binder) {
  binder.Bind<DefenderLoadSignal>().To<DefenderLoadCommand>();
  binder.Bind<DefenderMovedToCell>().To<DefenderMoveCommand>();
  binder.Bind<DefenderSwapWith>().To<DefenderSwapCommand>();
  binder.Bind<DefenderMergeWith>().To<DefenderMergeCommand>();
  binder.Bind<DefenderSell>().To<DefenderSellCommand>();
}

}  // namespace mg
