#pragma once
#include <memory>

#include "services/saves/SaveData.h"
#include "services/saves/SaveModel.h"

namespace mg {

/// A save from elsewhere (no such source exists yet).
class RemoteSaveData final : public SaveData {
 public:
  explicit RemoteSaveData(std::shared_ptr<SaveModel> model, bool hasErrors = false)
      : SaveData(std::move(model), hasErrors) {}
};

}  // namespace mg
