#pragma once
#include <cstdint>

namespace mg {

/// How one ad request ended. The numbers are fixed: analytics and saves carry them.
enum class AdWatchResult : std::int32_t {
  /// The ad ran to its end (a rewarded ad: the reward was granted).
  Watched = 0,
  /// Closed before its end, failed to display, or replaced by a newer request.
  Closed = 1,
  /// The provider had no ad loaded.
  NotAvailable = 2,
  /// Ads are disabled (interstitials only).
  Disabled = 3,
  /// Produced by nothing in this game.
  NotTimeForAd = 4,
  /// Refused by the interstitial check: within the cooldown, or no interstitial ready.
  OnCooldown = 5,
};

/// The result's name as written in logs and analytics ("Watched", ...).
constexpr const char* ToString(AdWatchResult result) {
  switch (result) {
    case AdWatchResult::Watched: return "Watched";
    case AdWatchResult::Closed: return "Closed";
    case AdWatchResult::NotAvailable: return "NotAvailable";
    case AdWatchResult::Disabled: return "Disabled";
    case AdWatchResult::NotTimeForAd: return "NotTimeForAd";
    case AdWatchResult::OnCooldown: return "OnCooldown";
  }
  return "Unknown";
}

}  // namespace mg
