#include "services/saves/TryUnblockSavesCommand.h"

#include "services/saves/SaveSignals.h"

namespace mg {

void TryUnblockSavesCommand::Execute() {
  Dispatch<ChangeSaveBehaviour>(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
  Dispatch<SaveRequested>(SaveType::OnThisFrame);
}

}  // namespace mg
