#pragma once
// Builds a save from every saveable component and applies a loaded save to them.
#include <memory>

#include "core/logic/ISaveablesProvider.h"
#include "platform/di/Inject.h"
#include "platform/time/IClock.h"
#include "services/saves/ISaver.h"
#include "services/saves/SaveData.h"
#include "services/saves/SaveInjector.h"

namespace mg {

class Saver final : public ISaver {
  Inject<ISaveablesProvider> saveablesProvider;
  Inject<IClock> clock;
  MG_INJECT(saveablesProvider, clock)

 public:
  SaveLoadReport LoadFromSave(const SaveData& save) override;
  std::shared_ptr<SaveData> CreateSave() override;

 private:
  SaveInjector injector_;
};

}  // namespace mg
