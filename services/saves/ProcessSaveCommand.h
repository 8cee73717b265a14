#pragma once
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"
#include "platform/time/IClock.h"
#include "services/saves/IAutoConflictSolver.h"
#include "services/saves/ISaveIoWorker.h"
#include "services/saves/SaveHolder.h"
#include "services/saves/SavePipeline.h"
#include "services/saves/SaveWriteQueue.h"

namespace mg {

/// Reads the save (after writing every save still queued) and hands it, or a first start, to the holder.
class ProcessSaveCommand final : public Command {
  Inject<ISaveIoWorker> localWorker{BindingName(OfflineSaveWorker)};
  Inject<IAutoConflictSolver> autoConflictSolver;
  Inject<SavePipeline> savePipeline;
  Inject<SaveHolder> saveHolder;
  Inject<SaveWriteQueue> writeQueue;
  Inject<IClock> clock;
  MG_INJECT(localWorker, autoConflictSolver, savePipeline, saveHolder, writeQueue, clock)

 public:
  void Execute() override;
};

}  // namespace mg
