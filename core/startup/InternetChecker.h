#pragma once
#include "core/startup/InternetAvailabilityChanged.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/external/IReachabilityVerifier.h"

namespace mg {

/// Turns the reachability verifier's findings into InternetAvailabilityChanged.
class InternetChecker : public LifetimeOwner {
  Inject<IReachabilityVerifier> verifier;
  Inject<InternetAvailabilityChanged> AvailabilityChanged;
  MG_INJECT(verifier, AvailabilityChanged)

 public:
  /// The platform's verifier.
  IReachabilityVerifier& Verifier() const { return *verifier; }
  /// Follows the verifier's findings (once, however often called), then asks for a check.
  void StartChecking();
  /// Asks the verifier to check again.
  void ForceReverification();

 private:
  void OnStatusChanged(ReachabilityStatus status);
};

}  // namespace mg
