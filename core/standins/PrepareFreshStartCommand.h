#pragma once
#include "core/logic/ISaveablesProvider.h"
#include "core/scenes/LoadingStage.h"
#include "core/standins/FreshSaveHolder.h"
#include "platform/signals/Command.h"

namespace mg::standin {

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
