#pragma once
// A guard for a command sequence in front of the last-chance window: with a rewarded ad
// available it lets the sequence go on; without one it ends the run as a refusal would
// (LastChanceDecisionSignal false) and fails, so the window never opens.
#include "board/signals/GameSignals.h"
#include "core/contracts/IAdvertiser.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class CheckAdsAvailable : public Command {
  Inject<IAdvertiser> Advertiser;
  Inject<mg::LastChanceDecisionSignal> LastChanceDecisionSignal;
  MG_INJECT(Advertiser, LastChanceDecisionSignal)

 public:
  void Execute() override;
};

}  // namespace mg
