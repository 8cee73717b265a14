#pragma once
// Whether the internet can be reached. A verifier checks by itself and reports each new
// status; setting the status to PendingVerification asks it to check again.
// Errors: none; a failed check is reported as a status, not thrown.
#include "platform/signals/Signal.h"

namespace mg {

enum class ReachabilityStatus { Offline, PendingVerification, Error, CaptivePortal, Verified };

/// The status's name as written in logs ("Verified").
const char* ReachabilityStatusName(ReachabilityStatus status);

/// A status change, with the new status.
class ReachabilityStatusChanged : public Signal<ReachabilityStatus> {};

class IReachabilityVerifier {
 public:
  virtual ~IReachabilityVerifier() = default;
  /// The last status found.
  virtual ReachabilityStatus Status() const = 0;
  /// Sets the status and reports it when it changed; PendingVerification starts a new check.
  virtual void SetStatus(ReachabilityStatus status) = 0;
  /// Raised on the main thread with every new status.
  virtual ReachabilityStatusChanged& StatusChanged() = 0;
};

}  // namespace mg
