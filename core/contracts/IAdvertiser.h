#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/signals/Signal.h"

namespace mg {

enum class AdWatchResult { Watched = 0, Closed = 1, NotAvailable = 2, Disabled = 3, NotTimeForAd = 4, OnCooldown = 5 };

/// The game's single entry to ads.
class IAdvertiser {
 public:
  virtual ~IAdvertiser() = default;
  /// Shows an interstitial at the placement when ads are allowed there; finishes when it
  /// ended or was not shown, saying which.
  virtual Task<AdWatchResult> ShowInterstitialAd(std::string placement) = 0;
};

/// Just before an interstitial shows: (videos loaded, placement).
class InterstitialAdRequested : public Signal<bool, std::string> {};
/// Each time a rewarded ad is asked for: (videos loaded, placement).
class RewardedAdRequested : public Signal<bool, std::string> {};

}  // namespace mg
