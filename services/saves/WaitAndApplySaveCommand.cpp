#include "services/saves/WaitAndApplySaveCommand.h"

#include "core/scenes/LoadingStage.h"
#include "platform/log/Log.h"
#include "services/saves/SaveData.h"

namespace mg {

void WaitAndApplySaveCommand::Execute() {
  Retain();
  auto self = std::static_pointer_cast<WaitAndApplySaveCommand>(shared_from_this());
  saveHolder->Retrieve([self](std::shared_ptr<SaveData> save) {
    try {
      SaveLoadReport report = self->saver->LoadFromSave(*save);
      if (!report.AllTaken()) self->localWorker->KeepTakenAside("refused");
    } catch (...) {
      LogError("Critical error occured during save applying");
      LogCurrentException();
      return;
    }
    self->Dispatch<LoadingStageProgressChanged>(LoadingStageType::PreparingGame, 100);
    self->Release();
  });
}

}  // namespace mg
