#include "app/AdRevenueReporting.h"

#include <map>
#include <variant>

namespace mg {

void AdRevenueReporting::LogAnalyticsEvent(const std::string& name, const std::vector<AdRevenueParameter>& parameters) {
  std::vector<FirebaseParameter> converted;
  converted.reserve(parameters.size());
  for (const AdRevenueParameter& parameter : parameters) {
    FirebaseParameter out{parameter.name, {}};
    std::visit([&out](const auto& value) { out.Value = value; }, parameter.value);
    converted.push_back(std::move(out));
  }
  Firebase->LogEvent(name, converted);
}

void AdRevenueReporting::SendAttributionEvent(const std::string& name,
                                              const std::vector<std::pair<std::string, std::string>>& values) {
  AppsFlyer->SendEvent(name, std::map<std::string, std::string>(values.begin(), values.end()));
}

}  // namespace mg
