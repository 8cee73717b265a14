#pragma once
#include <memory>

#include "services/saves/SaveData.h"
#include "services/saves/SaveModel.h"

namespace mg {

/// A save read from the save file or just taken for writing.
class LocalSaveData final : public SaveData {
 public:
  explicit LocalSaveData(std::shared_ptr<SaveModel> model, bool hasErrors = false)
      : SaveData(std::move(model), hasErrors) {}
  bool IsLocalSave() const override { return true; }
};

}  // namespace mg
