#pragma once
#include <string_view>

namespace mg {

/// The analytics hub as an event sender: every registered platform receives the event.
class IAnalyticsEventTracker {
 public:
  virtual ~IAnalyticsEventTracker() = default;
  virtual void TrackGameEvent(std::string_view name) = 0;
  virtual void TrackGameEvent(std::string_view name, std::string_view parameterName, int value) = 0;
};

}  // namespace mg
