/*
 * Reseats a dragged defender in its new slot without animation, then reports the move and ends the
 * turn, all within Execute. Each refusal puts the defender back where a source slot exists.
 */
#include "board/moves/DefenderMoveCommand.h"

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"

namespace mg {

void DefenderMoveCommand::Execute() {
  const DefenderSwapModel& swapModel = Arg<0>();
  DefenderPlaceholder* from = swapModel.fromPlaceholder.Get();
  DefenderPlaceholder* to = swapModel.toPlaceholder.Get();
  // ValidateMove does not compare the two slots, so a drop on the defender's own slot is caught
  // here.
  if (!swapModel.ValidateMove() || from == to) {
    if (from != nullptr) from->ResetDefenderPosition();
    Fail();
    return;
  }
  DefenderView* defender = from->Defender();
  const DefenderModel* model = defender->Model();
  if (model == nullptr || model->Locked) {
    from->ResetDefenderPosition();
    Fail();
    return;
  }
  // The drag input sends a move only onto an empty slot; anything still there goes.
  to->RemoveDefender();
  // Unbound, not removed, because the same view is seated in the new slot on the next line.
  from->UnbindDefender();
  to->SetDefender(defender);
  if (from->canBeDragTarget) {
    levelAnalytic->OnDefenderMoved(swapModel);
  } else {
    levelAnalytic->OnDefenderPlaced(swapModel);
  }
  playerEndMoveSignal->Dispatch();
}

}  // namespace mg
