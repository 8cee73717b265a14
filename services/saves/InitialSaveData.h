#pragma once
#include "services/saves/SaveData.h"

namespace mg {

/// The save of a first start: no model, no errors.
class InitialSaveData final : public SaveData {
 public:
  InitialSaveData() : SaveData(nullptr, false) {}
  bool IsInitial() const override { return true; }
};

}  // namespace mg
