#include "services/saves/BlockSavingToInitialStateCommand.h"

#include "services/saves/SaveSignals.h"

namespace mg {

void BlockSavingToInitialStateCommand::Execute() {
  Dispatch<ChangeSaveBehaviour>(SaveBehaviour::SaveDisabled, SaveBlockingContext::Initial);
}

}  // namespace mg
