#pragma once
// The game's single entry to ads: every ad request goes through it, and it adds the game's
// rules (ads disabled, the interstitial cooldown, music muted during an ad) in front of
// the one ad provider.
#include "core/contracts/AdSignals.h"
#include "core/contracts/AdWatchResult.h"
#include "core/contracts/IAdEventTracker.h"

namespace mg {

class IAdvertiser : public IAdEventTracker {
 public:
  /// Starts the provider and the rewarded-availability poll; called once, by the ads module.
  virtual void Initialize() = 0;
};

}  // namespace mg
