#pragma once
// The analytics hub: every event goes to each registered platform, in registration order.
// A platform that throws is logged and skipped; nothing is queued or retried, so a platform
// sees only the events sent after it registered. Main thread only.
#include <memory>
#include <vector>

#include "core/contracts/IAnalytics.h"
#include "services/analytics/IAnalyticsPlatformRegistry.h"

namespace mg {

class Analytics final : public IAnalytics, public IAnalyticsPlatformRegistry {
 public:
  /// Nothing to start: the platforms start themselves.
  void Init() override {}
  /// Appends the platform (a platform may stand in the list twice); ignored on a test device.
  void RegisterPlatform(std::shared_ptr<IAnalyticsPlatform> platform) override;

  void TrackGameEvent(std::string_view name) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, int value) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
  void TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void TrackBusinessEvent(std::string_view currency, double amount, const SpendingInfo& info,
                          std::string_view cartType, std::string_view receiptInApp,
                          std::string_view transactionId) override;

  const std::vector<std::shared_ptr<IAnalyticsPlatform>>& Platforms() const { return platforms_; }

 private:
  template <typename Call>
  void HandOut(std::string_view name, const Call& call);

  std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms_;
};

}  // namespace mg
