#pragma once
// The analytics hub until the analytics module exists: it accepts events and sends none.
#include "core/contracts/IAnalytics.h"

namespace mg::standin {

class Analytics : public IAnalytics {
 public:
  void Init() override {}
  void TrackGameEvent(std::string_view) override {}
  void TrackGameEvent(std::string_view, std::string_view, int) override {}
  void TrackGameEvent(std::string_view, std::string_view, std::string_view) override {}
  void TrackGameEvent(std::string_view, const AnalyticsParameters&) override {}
  void TrackBusinessEvent(std::string_view, double, const SpendingInfo&, std::string_view, std::string_view,
                          std::string_view) override {}
};

}  // namespace mg::standin
