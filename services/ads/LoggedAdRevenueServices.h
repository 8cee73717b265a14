#pragma once
// Revenue reports written to the host log, for a composition without the analytics services.
#include "services/ads/IAdRevenueServices.h"

namespace mg {

class LoggedAdRevenueServices final : public IAdRevenueServices {
 public:
  void LogAnalyticsEvent(const std::string& name, const std::vector<AdRevenueParameter>& parameters) override;
  void SendAttributionEvent(const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& values) override;
};

}  // namespace mg
