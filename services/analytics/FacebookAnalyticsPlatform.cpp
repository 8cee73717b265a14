/*
 * Converts event parameters to the SDK's form and sends them on, with all four game event
 * overloads ending in Log(), where the check that the SDK is ready sits.
 */
#include "services/analytics/FacebookAnalyticsPlatform.h"

namespace mg {

FacebookParameters FacebookAnalyticsPlatform::ToParameters(const AnalyticsParameters& parameters) {
  FacebookParameters converted;
  converted.reserve(parameters.size());
  for (const auto& [name, value] : parameters) {
    // The lambda names FacebookValue as its result because std::visit needs one return type for
    // all alternatives. Numbers, bools and strings keep their own type.
    FacebookValue boxed = std::visit(
        [](const auto& v) -> FacebookValue {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, AnalyticsEnumValue>) return v.Name;
          else return v;
        },
        value);
    converted.emplace_back(name, std::move(boxed));
  }
  return converted;
}

void FacebookAnalyticsPlatform::Log(std::string_view name, const FacebookParameters& parameters) {
  // Readiness is asked again on each call, so events begin to flow as soon as the SDK reports
  // itself initialised. A new overload should go through here to keep this rule.
  if (!sdk_.IsInitialized()) return;
  sdk_.LogAppEvent(name, std::nullopt, parameters);
}

void FacebookAnalyticsPlatform::TrackGameEvent(std::string_view name) { Log(name, {}); }

void FacebookAnalyticsPlatform::TrackGameEvent(std::string_view name, std::string_view parameterName, int value) {
  Log(name, {{std::string(parameterName), std::int32_t{value}}});
}

void FacebookAnalyticsPlatform::TrackGameEvent(std::string_view name, std::string_view parameterName,
                                               std::string_view value) {
  Log(name, {{std::string(parameterName), std::string(value)}});
}

void FacebookAnalyticsPlatform::TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) {
  Log(name, ToParameters(parameters));
}

}  // namespace mg
