#pragma once
// The analytics service, as the game calls it. Its predefined names are the service's own.
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mg {

/// One typed event parameter.
struct FirebaseParameter {
  std::string Name;
  std::variant<std::string, std::int64_t, double> Value;
};

class IFirebaseAnalytics {
 public:
  /// The service's predefined event and parameter names.
  static constexpr std::string_view EventAppOpen = "app_open";
  static constexpr std::string_view EventCampaignDetails = "campaign_details";
  static constexpr std::string_view ParameterCampaign = "campaign";
  static constexpr std::string_view ParameterSource = "source";

  virtual ~IFirebaseAnalytics() = default;
  /// Ties the following events to a user.
  virtual void SetUserId(std::string_view userId) = 0;
  /// An event by name, with no parameter, one integer or text parameter, or a list of them.
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) = 0;
  /// Sets a property of the user (kept by the service across events).
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace mg
