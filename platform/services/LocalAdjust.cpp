/*
 * Writes each tracked event and revenue to the event log under its token, and keeps the callback
 * from Start so that ChangeAttribution can deliver to it.
 */
#include "platform/services/LocalAdjust.h"

namespace mg {

void LocalAdjust::Start(const AdjustConfig& config) {
  started_ = true;
  onAttributionChanged_ = config.OnAttributionChanged;
  log_.Write("start", {{"environment", config.Environment}, {"log_level", config.LogLevel}});
}

void LocalAdjust::TrackEvent(std::string_view eventToken) { log_.Write(eventToken); }

void LocalAdjust::TrackRevenue(std::string_view eventToken, double amount, std::string_view currency,
                               std::string_view transactionId) {
  log_.Write(eventToken, {{"revenue", amount},
                          {"currency", std::string(currency)},
                          {"transaction_id", std::string(transactionId)}});
}

void LocalAdjust::ChangeAttribution(const AdjustAttribution& attribution) {
  // Without a Start that gave a callback, the attribution is dropped.
  if (onAttributionChanged_) onAttributionChanged_(attribution);
}

}  // namespace mg
