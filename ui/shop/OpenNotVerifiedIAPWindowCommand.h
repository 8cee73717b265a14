#pragma once
// A failed purchase's report opens the not-verified pop-up with the store's reason.
#include "board/signals/GameSignals.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class OpenNotVerifiedIAPWindowCommand : public SignalCommand<NotVerifiedIAPSignall> {
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT(UiBuilder)

 public:
  void Execute() override;
};

}  // namespace mg
