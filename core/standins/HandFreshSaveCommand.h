#pragma once
#include "core/standins/FreshSaveHolder.h"
#include "platform/signals/Command.h"

namespace mg::standin {

/// Hands the holder an initial save: every start is a fresh one until saves exist.
class HandFreshSaveCommand : public Command {
  Inject<standin::FreshSaveHolder> Holder;
  MG_INJECT(Holder)

 public:
  void Execute() override { Holder->SetInitialSave(); }
};

}  // namespace mg::standin
