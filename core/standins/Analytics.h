#pragma once
// The analytics hub until the analytics module exists: it accepts events and sends none.
#include "core/contracts/IAnalytics.h"
#include "core/contracts/IAnalyticsEventTracker.h"

namespace mg::standin {

class Analytics : public IAnalytics, public IAnalyticsEventTracker {
 public:
  void Init() override {}
  void TrackGameEvent(std::string_view) override {}
  void TrackGameEvent(std::string_view, std::string_view, int) override {}
};

}  // namespace mg::standin
