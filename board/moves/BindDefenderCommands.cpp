/*
 * Connects the board's player-move signals to the commands that carry them out. In the merge, move
 * and swap chains the tutorial check is bound ahead of the command that changes the board, so its
 * failure can stop the sequence.
 */
#include "board/moves/BindDefenderCommands.h"

#include "board/moves/DefenderLoadCommand.h"
#include "board/moves/DefenderMergeCommand.h"
#include "board/moves/DefenderMoveCommand.h"
#include "board/moves/DefenderSellCommand.h"
#include "board/moves/DefenderSwapCommand.h"
#include "board/moves/ValidateTutorialPlayerMoveCommand.h"
#include "platform/signals/CommandBinder.h"

namespace mg {

void BindDefenderCommands(CommandBinder& binder) {
  binder.Bind<DefenderLoadSignal>().To<DefenderLoadCommand>();
  // The tutorial's step may refuse the move before it happens.
  binder.Bind<DefenderMergeWith>()
      .To<ValidateTutorialPlayerMoveCommand<DefenderMergeModel>>()
      .To<DefenderMergeCommand>()
      .InSequence();
  // Moves and swaps carry the same record type, so both chains use the DefenderSwapModel form of
  // the check.
  binder.Bind<DefenderMovedToCell>()
      .To<ValidateTutorialPlayerMoveCommand<DefenderSwapModel>>()
      .To<DefenderMoveCommand>()
      .InSequence();
  binder.Bind<DefenderSwapWith>()
      .To<ValidateTutorialPlayerMoveCommand<DefenderSwapModel>>()
      .To<DefenderSwapCommand>()
      .InSequence();
  binder.Bind<DefenderSell>().To<DefenderSellCommand>();
}

}  // namespace mg
