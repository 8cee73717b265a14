#pragma once
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"
#include "services/saves/SaveWriteQueue.h"

namespace mg {

/// At quit: writes every save already taken (waiting for its packing); takes no new one.
class DrainSaveWritesCommand final : public Command {
  Inject<SaveWriteQueue> writeQueue;
  MG_INJECT(writeQueue)

 public:
  void Execute() override;
};

}  // namespace mg
