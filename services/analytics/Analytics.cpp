/*
 * Fans each event out to the registered platforms. The tracking methods only wrap their arguments
 * in a lambda and pass it to HandOut, which holds the shared rules for an empty list, for changes
 * during the loop and for exceptions. The calls run before HandOut returns, so the views and
 * references captured by the lambdas stay valid throughout.
 */
#include "services/analytics/Analytics.h"

#include "platform/log/Log.h"
#include "services/analytics/TestLabDetector.h"

namespace mg {

void Analytics::RegisterPlatform(std::shared_ptr<IAnalyticsPlatform> platform) {
  // Null is refused here, which lets HandOut dereference the entries without a check.
  if (TestLabDetector::IsRunningInTestLab || platform == nullptr) return;
  platforms_.push_back(std::move(platform));
}

// A private template whose callers all stand below, so its definition can stay out of the header.
template <typename Call>
void Analytics::HandOut(std::string_view name, const Call& call) {
  if (platforms_.empty()) {
    LogWarning("No analytics platforms connected");
    return;
  }
  // A copy: a platform that registers another from inside a call changes nothing of this hand-out.
  const auto platforms = platforms_;
  for (const auto& platform : platforms) {
    // The try sits inside the loop: if the first of three platforms throws, the other two still
    // get the event.
    try {
      call(*platform);
    } catch (...) {
      LogCurrentException(fmt::format("Analytics platform failed on \"{}\"", name));
    }
  }
}

void Analytics::TrackGameEvent(std::string_view name) {
  HandOut(name, [&](IAnalyticsPlatform& platform) { platform.TrackGameEvent(name); });
}

void Analytics::TrackGameEvent(std::string_view name, std::string_view parameterName, int value) {
  HandOut(name, [&](IAnalyticsPlatform& platform) { platform.TrackGameEvent(name, parameterName, value); });
}

void Analytics::TrackGameEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
  HandOut(name, [&](IAnalyticsPlatform& platform) { platform.TrackGameEvent(name, parameterName, value); });
}

void Analytics::TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) {
  HandOut(name, [&](IAnalyticsPlatform& platform) { platform.TrackGameEvent(name, parameters); });
}

void Analytics::TrackBusinessEvent(std::string_view currency, double amount, const SpendingInfo& info,
                                   std::string_view cartType, std::string_view receiptInApp,
                                   std::string_view transactionId) {
  // A purchase carries no event name; this fixed text only labels the log line of a failing
  // platform.
  HandOut("business event", [&](IAnalyticsPlatform& platform) {
    platform.TrackBusinessEvent(currency, amount, info, cartType, receiptInApp, transactionId);
  });
}

}  // namespace mg
