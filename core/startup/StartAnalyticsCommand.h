#pragma once
#include "core/contracts/IAnalytics.h"
#include "platform/signals/Command.h"

namespace mg {

/// Starts the analytics hub.
class StartAnalyticsCommand : public Command {
  Inject<IAnalytics> Analytics;
  MG_INJECT(Analytics)

 public:
  void Execute() override { Analytics->Init(); }
};

}  // namespace mg
