#pragma once
// Writes every call to the host log, for a developer watching the events go by. The game
// does not install it.
#include "platform/async/Task.h"
#include "services/analytics/IAnalyticsPlatform.h"

namespace mg {

class DebugLogAnalyticsPlatform final : public IAnalyticsPlatform {
 public:
  void TrackGameEvent(std::string_view name) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, int value) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
  void TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void TrackBusinessEvent(std::string_view currency, double amount, const SpendingInfo& info,
                          std::string_view cartType, std::string_view receiptInApp,
                          std::string_view transactionId) override;
  /// Nothing to start.
  Task<bool> InitAsync() { return Task<bool>::FromResult(true); }
};

}  // namespace mg
