/*
 * Turns a reachability status into fixed text for logs, with "Unknown" for a value outside the
 * enum, such as one cast from an integer.
 */
#include "platform/external/IReachabilityVerifier.h"

namespace mg {

const char* ReachabilityStatusName(ReachabilityStatus status) {
  switch (status) {
    case ReachabilityStatus::Offline: return "Offline";
    case ReachabilityStatus::PendingVerification: return "PendingVerification";
    case ReachabilityStatus::Error: return "Error";
    case ReachabilityStatus::CaptivePortal: return "CaptivePortal";
    case ReachabilityStatus::Verified: return "Verified";
  }
  return "Unknown";
}

}  // namespace mg
