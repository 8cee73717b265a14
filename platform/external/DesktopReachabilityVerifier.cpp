#include "platform/external/DesktopReachabilityVerifier.h"

namespace mg {

void DesktopReachabilityVerifier::Report(ReachabilityStatus status) {
  if (status == status_) return;
  status_ = status;
  statusChanged_.Dispatch(status);
}

void DesktopReachabilityVerifier::SetStatus(ReachabilityStatus status) {
  Report(status);
  // A check result of PendingVerification would ask for a check again, for ever.
  if (status == ReachabilityStatus::PendingVerification && result_ != ReachabilityStatus::PendingVerification) {
    Report(result_);
  }
}

}  // namespace mg
