/*
 * Binds the mediation-backed ad provider, the settings that hold its SDK key and ad units, and a
 * replaceable fallback reporter for paid impressions.
 */
#include "services/ads/ApplovinMaxAdsInstaller.h"

#include "services/ads/ApplovinMaxAdProvider.h"
#include "services/ads/ApplovinMaxSettingsData.h"
#include "services/ads/LoggedAdRevenueServices.h"

namespace mg {

void ApplovinMaxAdsInstaller::InstallBindings() {
  Injector& binder = InjectionBinder();
  binder.Bind<IAdProvider>().ToNew<ApplovinMaxAdProvider>();
  binder.Bind<ApplovinMaxSettings>().CrossContext().ToSingle();
  binder.Bind<IAdRevenueServices>().Weak().ToSingle<LoggedAdRevenueServices>();
}

}  // namespace mg
