/*
 * Translates game events into the service's tokens and purchases into revenue events. The shorter
 * TrackGameEvent overloads wrap their arguments in a parameter list and end in the overload that
 * takes one, so the choice of what is counted is made in a single place. InitAsync hands the fixed
 * options and the account's app token to the service.
 */
#include "services/analytics/AdjustPlatform.h"

#include "platform/log/Log.h"
#include "services/analytics/AnalyticsValueText.h"

namespace mg {

void AdjustPlatform::TrackGameEvent(std::string_view name) { TrackGameEvent(name, AnalyticsParameters{}); }

void AdjustPlatform::TrackGameEvent(std::string_view name, std::string_view parameterName, int value) {
  TrackGameEvent(name, AnalyticsParameters{{std::string(parameterName), std::int32_t{value}}});
}

void AdjustPlatform::TrackGameEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
  TrackGameEvent(name, AnalyticsParameters{{std::string(parameterName), std::string(value)}});
}

void AdjustPlatform::TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) {
  // The map is keyed by std::string and has no lookup by view, hence the temporary string.
  const auto binding = settings_.EventNameToTokenBinding.find(std::string(name));
  // An event without a token is dropped silently.
  if (binding == settings_.EventNameToTokenBinding.end()) return;
  if (name == "ShowAdRewarded") {
    // Only a rewarded ad watched to the end counts.
    const AnalyticsValue* result = FindAnalyticsParameter(parameters, "result");
    // A missing result is treated like an unwatched ad: "result" = "Watched" goes on to the token,
    // while another text or no such parameter ends here.
    if (result == nullptr || AnalyticsValueText(*result) != "Watched") return;
  }
  service_.TrackEvent(binding->second);
}

void AdjustPlatform::TrackBusinessEvent(std::string_view currency, double amount, const SpendingInfo&,
                                        std::string_view, std::string_view, std::string_view transactionId) {
  // A price of 10.00 is reported as 7.00 in the same currency.
  service_.TrackRevenue(settings_.RevenueEventToken, amount * RevenueShare, currency, transactionId);
}

Task<bool> AdjustPlatform::InitAsync(std::function<void(const AdjustAttribution&)> onAttributionChanged) {
  try {
    AdjustConfig config;
    config.AppToken = settings_.AppToken;
    config.Environment = environment;
    config.LogLevel = logLevel;
    config.SendInBackground = sendInBackground;
    config.EventBuffering = eventBuffering;
    config.LaunchDeferredDeeplink = launchDeferredDeeplink;
    config.OnAttributionChanged = std::move(onAttributionChanged);
    service_.Start(config);
  } catch (...) {
    LogCurrentException("The attribution service could not be started");
  }
  // Reached after a caught failure too, so the result only says that the attempt is over, not that
  // the service runs.
  return Task<bool>::FromResult(true);
}

}  // namespace mg
