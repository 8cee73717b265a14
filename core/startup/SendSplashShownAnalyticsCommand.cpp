#include "core/startup/SendSplashShownAnalyticsCommand.h"

namespace mg {

void SendSplashShownAnalyticsCommand::Execute() { Analytics->TrackGameEvent("BeforeSplashScreen"); }

}  // namespace mg
