#pragma once
#include "core/contracts/IAnalyticsEventTracker.h"
#include "platform/signals/Command.h"

namespace mg {

/// Sends "BeforeSplashScreen".
class SendSplashShownAnalyticsCommand : public Command {
  Inject<IAnalyticsEventTracker> Analytics;
  MG_INJECT(Analytics)

 public:
  void Execute() override;
};

}  // namespace mg
