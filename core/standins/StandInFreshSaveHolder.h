#pragma once
// Stand-ins for the save system, until it is built: a holder that is handed an empty
// save and the commands that pass it on. Nothing is read from or written to disk.
#include "core/logic/ISaveable.h"
#include "core/scenes/LoadingStage.h"
#include "core/startup/SessionData.h"
#include "platform/signals/Command.h"

namespace mg::standin {

/// Holds whether this run's save has arrived (always an initial one here).
class FreshSaveHolder {
 public:
  void SetInitialSave() { hasSave_ = true; }
  bool HasSave() const { return hasSave_; }

 private:
  bool hasSave_ = false;
};

/// Hands the holder an initial save: every start is a fresh one until saves exist.
class HandFreshSaveCommand : public Command {
  Inject<standin::FreshSaveHolder> Holder;
  MG_INJECT(Holder)

 public:
  void Execute() override { Holder->SetInitialSave(); }
};

/// Gives every saveable component its initial record, then reports the game prepared.
class PrepareFreshStartCommand : public Command {
  Inject<standin::FreshSaveHolder> Holder;
  Inject<ISaveablesProvider> Saveables;
  Inject<LoadingStageProgressChanged> Progress;
  MG_INJECT(Holder, Saveables, Progress)

 public:
  void Execute() override;
};

}  // namespace mg::standin
