#pragma once
#include "core/contracts/IAdEventTracker.h"

namespace mg {

/// The one ad network behind the advertiser. Its module binds it; the advertiser is its
/// only user. Every show answers exactly once, and only the request that asked.
class IAdProvider : public IAdEventTracker {
 public:
  /// Starts initialising the network; until it reports itself initialised, nothing is loaded
  /// and every show answers NotAvailable.
  virtual void Start() = 0;
};

}  // namespace mg
