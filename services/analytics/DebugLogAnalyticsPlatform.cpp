/*
 * Formats each analytics call as one log line, with the colour tags around the event text and any
 * parameters in square brackets.
 */
#include "services/analytics/DebugLogAnalyticsPlatform.h"

#include "platform/log/Log.h"
#include "services/analytics/AnalyticsValueText.h"

namespace mg {

void DebugLogAnalyticsPlatform::TrackGameEvent(std::string_view name) {
  LogInfoF("Analytics event: <color=green>{}</color>", name);
}

void DebugLogAnalyticsPlatform::TrackGameEvent(std::string_view name, std::string_view parameterName, int value) {
  LogInfoF("Analytics event: <color=green>{} [{} = {}]</color>", name, parameterName, value);
}

void DebugLogAnalyticsPlatform::TrackGameEvent(std::string_view name, std::string_view parameterName,
                                               std::string_view value) {
  LogInfoF("Analytics event: <color=green>{} [{} = {}]</color>", name, parameterName, value);
}

// Joins the parameters in the map's order: a = 1 and b = true give "[a = 1, b = True]", and an
// empty map still prints "[]".
void DebugLogAnalyticsPlatform::TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) {
  std::string pairs;
  for (const auto& [key, value] : parameters) {
    // An empty string marks the first pair; every pair holds at least " = ", so later passes add
    // the separator.
    if (!pairs.empty()) pairs += ", ";
    pairs += fmt::format("{} = {}", key, AnalyticsValueText(value));
  }
  LogInfoF("Analytics event: <color=green>{} [{}]</color>", name, pairs);
}

void DebugLogAnalyticsPlatform::TrackBusinessEvent(std::string_view currency, double amount, const SpendingInfo& info,
                                                   std::string_view, std::string_view, std::string_view) {
  // Amount and currency are joined without a space, so 4.99 and "USD" read "4.99USD". Cart type,
  // receipt and transaction id are left out of the log.
  LogInfoF("Analytics event: <color=green>IAP [item = {}, price = {}{}]</color>", info.ToString(), amount, currency);
}

}  // namespace mg
