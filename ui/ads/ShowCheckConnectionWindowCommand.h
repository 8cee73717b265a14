#pragma once
// Opens the "No connection" pop-up on its signal, remembering whether a banner was showing.
#include "board/signals/GameSignals.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class ShowCheckConnectionWindowCommand : public SignalCommand<ShowCheckConnectionWindow> {
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT(UiBuilder)

 public:
  void Execute() override;
};

}  // namespace mg
