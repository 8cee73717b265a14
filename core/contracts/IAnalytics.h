#pragma once
#include "core/contracts/IAnalyticsEventTracker.h"

namespace mg {

/// The analytics hub: the event sender plus its start.
class IAnalytics : public IAnalyticsEventTracker {
 public:
  /// Called once by the start-up sequence.
  virtual void Init() = 0;
};

}  // namespace mg
