#pragma once
// The game events the token-counting attribution service counts, each as its token (without
// parameters; a rewarded ad only when it was watched), and purchases as revenue events of
// 70 % of the price (what is left after the store's share).
#include "core/contracts/IAnalytics.h"
#include "platform/async/Task.h"
#include "platform/services/IAdjust.h"
#include "services/analytics/AdjustPlatformSettings.h"
#include "services/analytics/IAnalyticsPlatform.h"

namespace mg {

class AdjustPlatform final : public IAnalyticsPlatform {
 public:
  /// The share of a purchase price the game receives.
  static constexpr double RevenueShare = 0.7;
  /// The service's start options.
  static constexpr const char* environment = "production";
  static constexpr int logLevel = 3;
  static constexpr bool sendInBackground = false;
  static constexpr bool eventBuffering = true;
  static constexpr bool launchDeferredDeeplink = true;

  /// `service` must outlive the platform; `settings` holds the account's tokens.
  AdjustPlatform(IAdjust& service, AdjustPlatformSettingsData settings)
      : service_(service), settings_(std::move(settings)) {}

  void TrackGameEvent(std::string_view name) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, int value) override;
  void TrackGameEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
  void TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void TrackBusinessEvent(std::string_view currency, double amount, const SpendingInfo& info,
                          std::string_view cartType, std::string_view receiptInApp,
                          std::string_view transactionId) override;

  /// Starts the service with the app token and the options above; `onAttributionChanged`
  /// receives the service's attribution. Errors are logged; reports true. The game never calls it.
  Task<bool> InitAsync(std::function<void(const AdjustAttribution&)> onAttributionChanged = {});

 private:
  IAdjust& service_;
  AdjustPlatformSettingsData settings_;
};

}  // namespace mg
