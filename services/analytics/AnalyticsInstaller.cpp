/*
 * Creates one analytics hub and binds that instance to three interfaces, so platforms registered
 * through one share it with senders using another.
 */
#include "services/analytics/AnalyticsInstaller.h"

#include "services/analytics/Analytics.h"

namespace mg {

void AnalyticsInstaller::InstallBindings(Injector& injector) {
  auto hub = std::make_shared<Analytics>();
  injector.Bind<IAnalytics, IAnalyticsEventTracker, IAnalyticsPlatformRegistry>().CrossContext().ToValue(hub);
}

}  // namespace mg
