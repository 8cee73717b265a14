/*
 * Translates game events into the service's calls: the overloads with no parameter or a single one
 * map directly to a service call, while a parameter map first goes through ToParameters().
 */
#include "services/analytics/FirebaseAnalyticsPlatform.h"

#include "services/analytics/AnalyticsValueText.h"

namespace mg {

std::vector<FirebaseParameter> FirebaseAnalyticsPlatform::ToParameters(const AnalyticsParameters& parameters) {
  std::vector<FirebaseParameter> converted;
  converted.reserve(parameters.size());
  for (const auto& [name, value] : parameters) {
    // Starts as empty text; the chain below then replaces the value in every case.
    FirebaseParameter parameter{name, std::string()};
    // Numbers are widened without losing their value: an int32 7 becomes an int64 7, and a float
    // 0.1f becomes the double 0.10000000149011612. What is not a number takes the last branch, so
    // a bool true arrives as the text "True".
    if (const auto* i32 = std::get_if<std::int32_t>(&value)) parameter.Value = std::int64_t{*i32};
    else if (const auto* i64 = std::get_if<std::int64_t>(&value)) parameter.Value = *i64;
    else if (const auto* f = std::get_if<float>(&value)) parameter.Value = double{*f};
    else if (const auto* d = std::get_if<double>(&value)) parameter.Value = *d;
    else parameter.Value = AnalyticsValueText(value);
    converted.push_back(std::move(parameter));
  }
  return converted;
}

void FirebaseAnalyticsPlatform::TrackGameEvent(std::string_view name) { service_.LogEvent(name); }

void FirebaseAnalyticsPlatform::TrackGameEvent(std::string_view name, std::string_view parameterName, int value) {
  // Widened here as well, so an int has the same type whether it comes alone or in a map.
  service_.LogEvent(name, parameterName, std::int64_t{value});
}

void FirebaseAnalyticsPlatform::TrackGameEvent(std::string_view name, std::string_view parameterName,
                                               std::string_view value) {
  service_.LogEvent(name, parameterName, value);
}

void FirebaseAnalyticsPlatform::TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) {
  service_.LogEvent(name, ToParameters(parameters));
}

}  // namespace mg
