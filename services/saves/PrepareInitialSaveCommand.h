#pragma once
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"
#include "services/saves/SaveHolder.h"

namespace mg {

/// Hands a first start's save to the holder.
class PrepareInitialSaveCommand final : public Command {
  Inject<SaveHolder> saveHolder;
  MG_INJECT(saveHolder)

 public:
  void Execute() override;
};

}  // namespace mg
