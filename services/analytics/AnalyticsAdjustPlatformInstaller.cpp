/*
 * Builds the platform from the bound service and the settings, then hands it to the registry; the
 * service and the registry have to be bound before this runs.
 */
#include "services/analytics/AnalyticsAdjustPlatformInstaller.h"

#include "platform/log/Log.h"
#include "services/analytics/AdjustPlatform.h"
#include "services/analytics/IAnalyticsPlatformRegistry.h"

namespace mg {

void AnalyticsAdjustPlatformInstaller::InstallBindings(Injector& injector) {
  if (!injector.IsBound<AdjustPlatformSettings>()) injector.Bind<AdjustPlatformSettings>().CrossContext().ToSingle();
  const auto settings = injector.Get<AdjustPlatformSettings>();
  // The install goes on after this error: value_or below supplies an empty token map, in which no
  // game event is found.
  if (!settings->Data) LogError("The attribution service's tokens are missing: it counts no events");
  injector.Get<IAnalyticsPlatformRegistry>()->RegisterPlatform(
      std::make_shared<AdjustPlatform>(*injector.Get<IAdjust>(), settings->Data.value_or(AdjustPlatformSettingsData{})));
}

}  // namespace mg
