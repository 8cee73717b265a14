#pragma once
// Paid impressions as the ad provider reports them, handed straight to the local analytics
// service and the attribution service (not through the analytics hub), as the real SDKs
// would receive them.
#include <string>
#include <utility>
#include <vector>

#include "platform/di/Inject.h"
#include "platform/services/IAppsFlyer.h"
#include "platform/services/IFirebaseAnalytics.h"
#include "services/ads/IAdRevenueServices.h"

namespace mg {

class AdRevenueReporting final : public IAdRevenueServices {
  Inject<IFirebaseAnalytics> Firebase;
  Inject<IAppsFlyer> AppsFlyer;
  MG_INJECT(Firebase, AppsFlyer)

 public:
  void LogAnalyticsEvent(const std::string& name, const std::vector<AdRevenueParameter>& parameters) override;
  void SendAttributionEvent(const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& values) override;
};

}  // namespace mg
