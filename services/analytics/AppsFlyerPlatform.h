#pragma once
// The game events the conversion attribution service counts, with every parameter as text.
// Purchases are not its business.
#include <set>
#include <string>

#include "platform/services/IAppsFlyer.h"
#include "services/analytics/IAnalyticsPlatform.h"

namespace mg {

class AppsFlyerPlatform final : public IAnalyticsPlatform {
 public:
  /// The events it passes on, compared exactly.
  static const std::set<std::string, std::less<>> trackableEvents;

  /// `service` must outlive the platform.
  explicit AppsFlyerPlatform(IAppsFlyer& service) : service_(service) {}

  void TrackGameEvent(std::string_view name) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, int value) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
  void TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void TrackBusinessEvent(std::string_view, double, const SpendingInfo&, std::string_view, std::string_view,
                          std::string_view) override {}

 private:
  IAppsFlyer& service_;
};

}  // namespace mg
