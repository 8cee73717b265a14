#pragma once
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"
#include "services/saves/ISaveIoWorker.h"
#include "services/saves/ISaver.h"
#include "services/saves/SaveHolder.h"

namespace mg {

/// Holds the sequence until the save is handed over, then applies it to every saveable component.
/// A refused record is logged, its component starts afresh and the file is kept aside; only a failure
/// no save can mend (a missing registration) stops the start with "Critical error occured during save
/// applying".
class WaitAndApplySaveCommand final : public Command {
  Inject<SaveHolder> saveHolder;
  Inject<ISaver> saver;
  Inject<ISaveIoWorker> localWorker{BindingName(OfflineSaveWorker)};
  MG_INJECT(saveHolder, saver, localWorker)

 public:
  void Execute() override;
};

}  // namespace mg
