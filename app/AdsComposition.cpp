#include "app/AdsComposition.h"

#include <memory>
#include <utility>

#include "core/settings/SettingsAssetHolder.h"
#include "platform/host/Host.h"
#include "platform/services/AdMediationSettings.h"
#include "platform/services/LocalAdMediationService.h"
#include "services/ads/AdvertisingInstaller.h"
#include "services/ads/ApplovinMaxAdsInstaller.h"

namespace mg {

void ComposeAds(AppComposition& composition, Host& host) {
  composition.installers[InstallerSlot::Advertising] = [] { return std::make_shared<AdvertisingInstaller>(); };
  composition.installers[InstallerSlot::ApplovinMaxAds] = [] { return std::make_shared<ApplovinMaxAdsInstaller>(); };

  Host* hostPtr = &host;
  composition.bindImplicit = [previous = std::move(composition.bindImplicit), hostPtr](Injector& injector) {
    if (previous) previous(injector);
    InspectorSettings<AdMediationSettings> settings;
    settings.Load(hostPtr->GetResources());
    auto service = std::make_shared<LocalAdMediationService>(settings.Data.value_or(AdMediationSettings{}),
                                                             hostPtr->GetTimers(), hostPtr->Random());
    injector.Bind<IAdMediationService, LocalAdMediationService>().CrossContext().ToValue(service);
  };
}

}  // namespace mg
