#pragma once
#include "core/contracts/IAnalyticsEventTracker.h"

namespace mg {

/// An adapter to one outside analytics service that the hub may hold; it receives every call
/// the hub receives and decides what its service gets.
class IAnalyticsPlatform : public IAnalyticsEventTracker {};

}  // namespace mg
