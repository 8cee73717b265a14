/*
 * Creates a log-writing platform and hands it to the registry, which has to be bound before this
 * runs.
 */
#include "services/analytics/AnalyticsDebugLogInstaller.h"

#include "services/analytics/DebugLogAnalyticsPlatform.h"
#include "services/analytics/IAnalyticsPlatformRegistry.h"

namespace mg {

void AnalyticsDebugLogInstaller::InstallBindings(Injector& injector) {
  injector.Get<IAnalyticsPlatformRegistry>()->RegisterPlatform(std::make_shared<DebugLogAnalyticsPlatform>());
}

}  // namespace mg
