#pragma once
// The desktop's verifier. This build has no safe way to probe the internet (a probe needs
// an outside host, and the game must run offline), so a check answers at once with a set
// result: reachable unless told otherwise.
// Errors: none; it answers with the status it was given.
#include "platform/external/IReachabilityVerifier.h"

namespace mg {

class DesktopReachabilityVerifier : public IReachabilityVerifier {
 public:
  /// The status set last (Verified until set).
  ReachabilityStatus Status() const override { return status_; }
  /// PendingVerification reports itself, then the check's answer.
  void SetStatus(ReachabilityStatus status) override;
  ReachabilityStatusChanged& StatusChanged() override { return statusChanged_; }

  /// What a check finds from now on (Verified at first); the current status stays.
  void SetCheckResult(ReachabilityStatus result) { result_ = result; }

 private:
  void Report(ReachabilityStatus status);

  ReachabilityStatus status_ = ReachabilityStatus::Verified;
  ReachabilityStatus result_ = ReachabilityStatus::Verified;
  ReachabilityStatusChanged statusChanged_;
};

}  // namespace mg
