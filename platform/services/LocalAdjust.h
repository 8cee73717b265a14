#pragma once
// The token-counting attribution service's local stand-in: events and revenue become lines of
// "analytics/adjust.jsonl", named by their tokens as the service receives them; calls are
// taken whether the service was started or not. The app token is never written.
#include "platform/services/IAdjust.h"
#include "platform/services/ServiceEventLog.h"

namespace mg {

class LocalAdjust final : public IAdjust {
 public:
  static constexpr const char* FileName = "adjust.jsonl";

  LocalAdjust(IFileStorage& storage, ServiceEventLog::Clock utcNow) : log_(storage, std::move(utcNow), FileName) {}

  void Start(const AdjustConfig& config) override;
  void TrackEvent(std::string_view eventToken) override;
  void TrackRevenue(std::string_view eventToken, double amount, std::string_view currency,
                    std::string_view transactionId) override;

  /// Delivers an attribution to the callback given at Start (a test's stand-in for the service).
  void ChangeAttribution(const AdjustAttribution& attribution);
  bool Started() const { return started_; }

 private:
  ServiceEventLog log_;
  bool started_ = false;
  std::function<void(const AdjustAttribution&)> onAttributionChanged_;
};

}  // namespace mg
