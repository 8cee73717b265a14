#pragma once
// Where a paid impression is reported: straight to the analytics service and to the
// attribution service, not through the analytics hub.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace mg {

/// One analytics parameter: a text or a number.
struct AdRevenueParameter {
  std::string name;
  std::variant<std::string, double> value;
};

class IAdRevenueServices {
 public:
  virtual ~IAdRevenueServices() = default;
  /// An analytics-service event with its parameters, in order.
  virtual void LogAnalyticsEvent(const std::string& name, const std::vector<AdRevenueParameter>& parameters) = 0;
  /// An attribution-service event; every value a text, in order.
  virtual void SendAttributionEvent(const std::string& name,
                                    const std::vector<std::pair<std::string, std::string>>& values) = 0;
};

}  // namespace mg
