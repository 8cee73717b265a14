#include "services/saves/SaveScheduler.h"

#include <algorithm>

#include "core/context/ICoroutineProvider.h"
#include "platform/log/Log.h"

namespace mg {

void SaveScheduler::PostConstruct() {
  saveRequested->AddListener(*this, &SaveScheduler::OnSaveRequested);
  changeSaveBehaviour->AddListener(*this, &SaveScheduler::OnChangeSaveBehaviour);
  if (auto provider = binder->TryGet<ICoroutineProvider>()) {
    provider->PerformOnLateUpdate([this, alive = GetLifetime().Watch()] {
      if (alive.Alive()) CheckForSave();
    });
  }
}

void SaveScheduler::OnSaveRequested(SaveType type) {
  if (type == SaveType::OnThisFrame || type == SaveType::Soon) frameSaveRequested_ = true;
}

void SaveScheduler::OnChangeSaveBehaviour(SaveBehaviour behaviour, SaveBlockingContext context) {
  if (behaviour == SaveBehaviour::SaveDisabled) {
    saveBlockers_.push_back(context);
  } else if (behaviour == SaveBehaviour::SaveEnabled) {
    auto found = std::find(saveBlockers_.begin(), saveBlockers_.end(), context);
    if (found == saveBlockers_.end()) {
      LogErrorF("trying to remove {} blocking context when it wasn't blocking!", EnumToName(context));
      return;
    }
    saveBlockers_.erase(found);
  }
}

void SaveScheduler::CheckForSave() {
  if (!frameSaveRequested_) return;
  frameSaveRequested_ = false;
  PerformSave();
}

void SaveScheduler::PerformSave(std::shared_ptr<Transaction> transaction) {
  if (IsBlocked()) {
    if (transaction) transaction->CompleteSuccessfully();
    return;
  }
  auto save = saver->CreateSave();
  saveReady->Dispatch(std::move(save), transaction ? std::move(transaction) : std::make_shared<Transaction>());
}

}  // namespace mg
