/*
 * Turns each revenue report into one line of the host log: the values are gathered by name into a
 * JSON object, which is printed after a tag and the event name. Nothing is kept between calls.
 */
#include "services/ads/LoggedAdRevenueServices.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/reflect/Json.h"

namespace mg {

void LoggedAdRevenueServices::LogAnalyticsEvent(const std::string& name,
                                                const std::vector<AdRevenueParameter>& parameters) {
  Json params = Json::object();
  // Visiting the variant stores each value under its own type instead of as text; a repeated name
  // keeps the last value.
  for (const AdRevenueParameter& parameter : parameters)
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  LogInfoF("[analytics] {} {}", name, params.dump());
}

void LoggedAdRevenueServices::SendAttributionEvent(const std::string& name,
                                                   const std::vector<std::pair<std::string, std::string>>& values) {
  Json params = Json::object();
  for (const auto& [key, value] : values) params[key] = value;
  LogInfoF("[attribution] {} {}", name, params.dump());
}

}  // namespace mg
