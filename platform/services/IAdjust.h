#pragma once
// The attribution service that counts events by token. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

/// How the service attributes this install.
struct AdjustAttribution {
  std::optional<std::string> Campaign;
  std::optional<std::string> Network;
};

/// The service's start options. The app token is an account key: it is never logged.
struct AdjustConfig {
  std::string AppToken;
  std::string Environment = "production";
  int LogLevel = 3;
  bool SendInBackground = false;
  bool EventBuffering = true;
  bool LaunchDeferredDeeplink = true;
  std::function<void(const AdjustAttribution&)> OnAttributionChanged;
};

class IAdjust {
 public:
  virtual ~IAdjust() = default;
  virtual void Start(const AdjustConfig& config) = 0;
  /// The event of this token happened once.
  virtual void TrackEvent(std::string_view eventToken) = 0;
  /// A revenue event of this token.
  virtual void TrackRevenue(std::string_view eventToken, double amount, std::string_view currency,
                            std::string_view transactionId) = 0;
};

}  // namespace mg
