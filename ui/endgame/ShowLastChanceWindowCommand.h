#pragma once
// Bound to ShowLastChanceWindow: opens the last-chance window on the Local root.
#include "board/signals/GameSignals.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class ShowLastChanceWindowCommand : public Command {
  Inject<mg::UiBuilder> UiBuilder;
  /// The decision the window sends; the command itself never sends one.
  Inject<mg::LastChanceDecisionSignal> LastChanceDecisionSignal;
  MG_INJECT(UiBuilder, LastChanceDecisionSignal)

 public:
  static constexpr const char* RevivePlacement = "Revive";
  /// Never holds.
  void Execute() override;
};

}  // namespace mg
