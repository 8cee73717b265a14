#pragma once
#include "platform/signals/Signal.h"

namespace mg {

/// Whether the game shows ads: off once removed by a purchase or an offer, during the first
/// sessions, and while an extra veto (IAdditionalAdDisabler) says so.
class IAdDisabler {
 public:
  virtual ~IAdDisabler() = default;
  /// True while ads are off; asked afresh on every call.
  virtual bool ShouldDisableAds() const = 0;
  /// Turns ads off for good (saved) and raises OnAdDisable.
  virtual void RemoveAds() = 0;
  /// Raised when ads are removed.
  virtual Signal<>& OnAdDisable() = 0;
};

}  // namespace mg
