#pragma once
// First in the merge, move and swap sequences: a move the tutorial's current step does not
// allow puts the dragged defender back on its slot and fails, so the move and its turn never
// happen. Selling passes no check. The check fails quietly (no exception reaches the
// dispatcher), like every refused move.
#include "board/defenders/DefenderPlaceholder.h"
#include "core/contracts/ITutorialManager.h"
#include "platform/signals/Command.h"

namespace mg {

/// T: the move record (DefenderMergeModel or DefenderSwapModel), the signal's one payload.
template <typename T>
class ValidateTutorialPlayerMoveCommand : public CommandWith<T> {
  Inject<ITutorialManager> TutorialManager;
  MG_INJECT(TutorialManager)

 public:
  void Execute() override {
    const T& move = this->template Arg<0>();
    if (TutorialManager->ValidateMove(move.fromPlaceholder, move.toPlaceholder)) return;
    if (DefenderPlaceholder* from = move.fromPlaceholder.Get()) from->ResetDefenderPosition();
    this->Fail();
  }
};

}  // namespace mg
