/*
 * Checks that a router's subscription follows its injection and the end of its context, and that
 * the debug platform turns each kind of tracking call into one line of log text. The router tests
 * replace the subscribe and unsubscribe hooks with counters, then run injection, the removal
 * signal and disposal to see how often each hook ran. The platform test captures the log and
 * compares whole messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/standins/Analytics.h"
#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "services/analytics/AnalyticEventsRouter.h"
#include "services/analytics/DebugLogAnalyticsPlatform.h"

namespace mg::test {
namespace {

class CountingRouter : public AnalyticEventsRouter {
 public:
  int subscribed = 0;
  int unsubscribed = 0;

 protected:
  // Only counts, so the test sees when the base class calls the hook and no real event is listened
  // to.
  void Subscribe() override { ++subscribed; }
  void Unsubscribe() override { ++unsubscribed; }
};

TEST(AnalyticEventsRouterTest, SubscribesOnceAfterInjectionAndUnsubscribesOnceWhenItsContextGoes) {
  Injector injector;
  injector.Bind<IAnalytics>().ToSingle<standin::Analytics>();
  // Bound before the router is injected, so the router can find the signal and listen to it.
  injector.Bind<AppContextRemoved>().ToSingle();
  CountingRouter router;
  injector.Inject(router);
  injector.Inject(router);  // an Injectable is injected once
  EXPECT_EQ(router.subscribed, 1);
  EXPECT_EQ(router.unsubscribed, 0);
  injector.Get<AppContextRemoved>()->Dispatch();
  injector.Get<AppContextRemoved>()->Dispatch();
  // The third ending after two dispatches. The count must still be 1, so whichever ending comes
  // first uses up the subscription.
  router.Dispose();
  EXPECT_EQ(router.unsubscribed, 1);
}

TEST(AnalyticEventsRouterTest, WithoutARemovalSignalItStaysSubscribedUntilDisposed) {
  Injector injector;
  injector.Bind<IAnalytics>().ToSingle<standin::Analytics>();
  CountingRouter router;
  // No AppContextRemoved is bound here, and injection must still succeed: the signal is optional
  // to the router.
  injector.Inject(router);
  EXPECT_EQ(router.subscribed, 1);
  router.Dispose();
  EXPECT_EQ(router.unsubscribed, 1);
}

TEST(DebugLogAnalyticsPlatformTest, WritesEachCallToTheLog) {
  DebugLogAnalyticsPlatform platform;
  LogCapture log;
  platform.TrackGameEvent("A");
  platform.TrackGameEvent("B", "n", 2);
  platform.TrackGameEvent("C", "s", std::string_view("x"));
  platform.TrackGameEvent("D", {{"a", 1}, {"b", "t"}, {"c", 0.5f}});
  // The three empty texts leave no trace in the line, which holds only the item, the price and the
  // currency written straight after it.
  platform.TrackBusinessEvent("USD", 4.99, SpendingInfo("hat", "7"), "", "", "");
  std::vector<std::string> messages;
  for (const LogRecord& record : log.Records()) messages.push_back(record.message);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Analytics event: <color=green>A</color>",
                          "Analytics event: <color=green>B [n = 2]</color>",
                          "Analytics event: <color=green>C [s = x]</color>",
                          "Analytics event: <color=green>D [a = 1, b = t, c = 0.5]</color>",
                          "Analytics event: <color=green>IAP [item = 'hat':'7', price = 4.99USD]</color>"}));
}

}  // namespace
}  // namespace mg::test
