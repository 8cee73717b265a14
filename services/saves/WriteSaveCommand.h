#pragma once
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"
#include "services/saves/ISaveParser.h"
#include "services/saves/SaveSignals.h"
#include "services/saves/SaveWriteQueue.h"

namespace mg {

/// Turns the taken save into its document at once (later changes do not reach it) and queues it.
class WriteSaveCommand final : public SignalCommand<SaveReady> {
  Inject<ISaveParser> saveParser;
  Inject<SaveWriteQueue> writeQueue;
  MG_INJECT(saveParser, writeQueue)

 public:
  void Execute() override;
};

}  // namespace mg
