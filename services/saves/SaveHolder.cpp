#include "services/saves/SaveHolder.h"

#include <stdexcept>

#include "services/saves/SaveData.h"

namespace mg {

void SaveHolder::SetSave(std::shared_ptr<SaveData> save) {
  firstLogin_ = save && save->IsInitial();
  if (receiver_) {
    auto receiver = std::move(receiver_);
    receiver_ = nullptr;
    receiver(std::move(save));
    return;
  }
  save_ = std::move(save);
}

void SaveHolder::Retrieve(std::function<void(std::shared_ptr<SaveData>)> receiver) {
  if (save_) {
    auto save = std::move(save_);
    save_ = nullptr;
    receiver(std::move(save));
    return;
  }
  receiver_ = std::move(receiver);
}

void SaveHolder::RestoreSnapshot() {
  if (!snapshot_) throw std::logic_error("Trying to restore null snapshot!");
  auto snapshot = std::move(snapshot_);
  snapshot_ = nullptr;
  SetSave(std::move(snapshot));
}

}  // namespace mg
