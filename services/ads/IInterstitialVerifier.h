#pragma once
// A per-placement interstitial kit the game carries but does not use: verifiers that may turn
// a placement's interstitials off, and tasks that ask for an interstitial at a placement.
#include "platform/signals/Signal.h"

namespace mg {

class IInterstitialVerifier {
 public:
  virtual ~IInterstitialVerifier() = default;
  /// True while this verifier turns its interstitials off.
  virtual bool IsDisabled() const = 0;
  /// Whether an ad may be shown now.
  virtual bool CanShowAds() const = 0;
  /// Raised with the new disabled state when it changes.
  virtual Signal<bool>& DisabledStateChanged() = 0;
};

}  // namespace mg
