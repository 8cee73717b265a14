#pragma once
// The analytics hub as an event sender: every registered platform receives each call and
// decides for itself what it passes on.
#include <string_view>

#include "core/contracts/AnalyticsParameters.h"
#include "core/contracts/SpendingInfo.h"

namespace mg {

class IAnalyticsEventTracker {
 public:
  virtual ~IAnalyticsEventTracker() = default;
  /// An event with no parameters.
  virtual void TrackGameEvent(std::string_view name) = 0;
  /// An event with one integer parameter.
  virtual void TrackGameEvent(std::string_view name, std::string_view parameterName, int value) = 0;
  /// An event with one text parameter.
  virtual void TrackGameEvent(std::string_view name, std::string_view parameterName, std::string_view value) = 0;
  /// An event with any number of boxed parameters.
  virtual void TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  /// A purchase: `amount` in `currency` for `info`, with the store's receipt and transaction id.
  virtual void TrackBusinessEvent(std::string_view currency, double amount, const SpendingInfo& info,
                                  std::string_view cartType, std::string_view receiptInApp,
                                  std::string_view transactionId) = 0;
};

}  // namespace mg
