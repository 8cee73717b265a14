#pragma once
// The analytics event that times the start-up.
#include "core/contracts/IAnalyticsEventTracker.h"
#include "platform/signals/Command.h"
#include "platform/time/IClock.h"

namespace mg {

/// Sends "LevelStarted" with "time_ms", the time since the start-up timer was started.
class SendGameStartedAnalyticsCommand : public Command {
  Inject<IAnalyticsEventTracker> Analytics;
  Inject<IClock> Clock;
  MG_INJECT(Analytics, Clock)

 public:
  void Execute() override;
};

}  // namespace mg
