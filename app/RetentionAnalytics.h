#pragma once
// The retention event goes out through the analytics hub like every game event.
#include <string_view>

#include "core/contracts/IAnalyticsEventTracker.h"
#include "platform/di/Inject.h"
#include "services/notifications/IRetentionAnalytics.h"

namespace mg {

class RetentionAnalytics final : public IRetentionAnalytics {
  Inject<IAnalyticsEventTracker> tracker;
  MG_INJECT(tracker)

 public:
  void TrackGameEvent(std::string_view eventName) override { tracker->TrackGameEvent(eventName); }
};

}  // namespace mg
