#pragma once
// Every game event as an app event of the social network, while its SDK is initialised;
// events before that are dropped. No value to sum; purchases are not its business.
#include "platform/services/IFacebookSdk.h"
#include "services/analytics/IAnalyticsPlatform.h"

namespace mg {

class FacebookAnalyticsPlatform final : public IAnalyticsPlatform {
 public:
  /// `sdk` must outlive the platform.
  explicit FacebookAnalyticsPlatform(IFacebookSdk& sdk) : sdk_(sdk) {}

  void TrackGameEvent(std::string_view name) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, int value) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
  void TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void TrackBusinessEvent(std::string_view, double, const SpendingInfo&, std::string_view, std::string_view,
                          std::string_view) override {}

  /// The SDK's parameters for boxed values: the same values, enumeration values by name.
  static FacebookParameters ToParameters(const AnalyticsParameters& parameters);

 private:
  void Log(std::string_view name, const FacebookParameters& parameters);
  IFacebookSdk& sdk_;
};

}  // namespace mg
