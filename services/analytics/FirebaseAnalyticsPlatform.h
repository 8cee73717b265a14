#pragma once
// Every game event to the analytics service, its parameters typed the way the service takes
// them: integers as integers, floating values as doubles, strings as strings, anything else as
// its text. Purchases are not its business.
#include <vector>

#include "platform/services/IFirebaseAnalytics.h"
#include "services/analytics/IAnalyticsPlatform.h"

namespace mg {

class FirebaseAnalyticsPlatform final : public IAnalyticsPlatform {
 public:
  /// `service` must outlive the platform.
  explicit FirebaseAnalyticsPlatform(IFirebaseAnalytics& service) : service_(service) {}

  void TrackGameEvent(std::string_view name) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, int value) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
  void TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void TrackBusinessEvent(std::string_view, double, const SpendingInfo&, std::string_view, std::string_view,
                          std::string_view) override {}

  /// The service's parameter list for a map of boxed values, in the map's order.
  static std::vector<FirebaseParameter> ToParameters(const AnalyticsParameters& parameters);

  /// True from construction: the platform never waits for its service.
  bool inited = true;

 private:
  IFirebaseAnalytics& service_;
};

}  // namespace mg
