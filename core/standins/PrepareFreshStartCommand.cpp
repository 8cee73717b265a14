#include "core/standins/PrepareFreshStartCommand.h"

#include "platform/log/Log.h"

namespace mg::standin {

void PrepareFreshStartCommand::Execute() {
  if (!Holder->HasSave()) {
    // Nothing ever hands it a save: the start stops here, visibly.
    LogError("No save arrived; the game cannot start");
    Retain();
    return;
  }
  try {
    for (ISaveable* saveable : Saveables->Saveables()) saveable->PrepareInitial();
  } catch (const std::exception& error) {
    LogError(std::string("Critical error occured during save applying\n") + error.what());
    Retain();
    return;
  }
  Progress->Dispatch(LoadingStageType::PreparingGame, 100);
}

}  // namespace mg::standin
