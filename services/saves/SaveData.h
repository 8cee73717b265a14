#pragma once
#include <memory>

#include "services/saves/SaveModel.h"

namespace mg {

/// One save as the start-up sees it.
class SaveData {
 public:
  virtual ~SaveData() = default;
  SaveData(std::shared_ptr<SaveModel> model, bool hasErrors) : Result(std::move(model)), HasErrors(hasErrors) {}

  std::shared_ptr<SaveModel> Result;
  bool HasErrors = false;

  virtual bool IsLocalSave() const { return false; }
  virtual bool IsInitial() const { return false; }
  /// True without a model or with a model of no records.
  bool IsEmpty() const { return !Result || Result->Components.empty(); }
  bool SaveCameFromNewerBuild() const { return Result && Result->CameFromNewBuild(); }
};

}  // namespace mg
