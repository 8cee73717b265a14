#pragma once
// The ad signals, each bound once as a single instance. Placements are as in
// IAdEventTracker; the banner's is always "default".
#include <string>

#include "core/contracts/AdWatchResult.h"
#include "platform/signals/Signal.h"

namespace mg {

/// Before an interstitial is asked of the provider: (an interstitial is loaded, placement).
class InterstitialAdRequested : public Signal<bool, std::string> {};
/// Right after the provider was asked to show an interstitial: (placement).
class InterstitialAdStarted : public Signal<std::string> {};
/// The interstitial check refused one: (placement as the caller gave it).
class InterstitialAdSuspended : public Signal<std::string> {};
/// A shown interstitial ended: (result, placement).
class InterstitialAdWatched : public Signal<AdWatchResult, std::string> {};
/// Before a rewarded ad is asked of the provider: (a rewarded ad is loaded, placement).
class RewardedAdRequested : public Signal<bool, std::string> {};
/// Right after the provider was asked to show a rewarded ad: (placement).
class RewardedAdStarted : public Signal<std::string> {};
/// A rewarded ad ended, with any result: (result, placement).
class RewardedAdWatched : public Signal<AdWatchResult, std::string> {};
/// Every banner request: (shown: false while ads are disabled, placement).
class BannerRequested : public Signal<bool, std::string> {};
/// The banner was asked to show: (placement).
class BannerStarted : public Signal<std::string> {};
/// Right after BannerStarted: (placement).
class BannerWatched : public Signal<std::string> {};

}  // namespace mg
