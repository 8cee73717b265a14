/*
 * Checks how the analytics hub spreads calls over its registered platforms, and how the values
 * passed along are built. Recording platforms write every call as text into one shared list, so a
 * single comparison covers content, order between platforms and missing calls. Failures and events
 * without a platform are followed through the captured log. The test-device case switches a
 * process-wide flag and has to switch it back, since the other hub tests register platforms too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/TestLabDetector.h"

namespace mg::test {
namespace {

/// Writes each call it gets as one text; can be made to throw.
class RecordingPlatform : public IAnalyticsPlatform {
 public:
  // The list is held by reference and shared between recorders, which is what makes the order
  // across platforms visible. It must outlive them, so the tests declare it before the hub.
  explicit RecordingPlatform(std::vector<std::string>& calls, std::string name = "p") : calls_(calls), name_(std::move(name)) {}
  void TrackGameEvent(std::string_view name) override { Record(std::string(name)); }
  void TrackGameEvent(std::string_view name, std::string_view parameter, int value) override {
    Record(std::string(name) + " " + std::string(parameter) + "=" + std::to_string(value));
  }
  void TrackGameEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
    Record(std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
  }
  // Records only the number of parameters, so two of them read as "Four {2}"; their names and
  // values are not compared here.
  void TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) override {
    Record(std::string(name) + " {" + std::to_string(parameters.size()) + "}");
  }
  // The price and the two unnamed texts are left out of the record, so the hub tests say nothing
  // about them.
  void TrackBusinessEvent(std::string_view currency, double, const SpendingInfo& info, std::string_view,
                          std::string_view, std::string_view transactionId) override {
    Record("IAP " + std::string(currency) + " " + info.ToString() + " " + std::string(transactionId));
  }
  bool throws = false;

 private:
  void Record(std::string call) {
    // Throws before the call is recorded, so a failed call leaves nothing in the list.
    if (throws) throw std::runtime_error(name_ + " is down");
    calls_.push_back(name_ + ": " + call);
  }
  std::vector<std::string>& calls_;
  std::string name_;
};

TEST(AnalyticsHubTest, HandsEveryOperationToEachPlatformInRegistrationOrderDuplicatesIncluded) {
  std::vector<std::string> calls;
  Analytics hub;
  auto first = std::make_shared<RecordingPlatform>(calls, "a");
  hub.RegisterPlatform(first);
  hub.RegisterPlatform(std::make_shared<RecordingPlatform>(calls, "b"));
  // The same object a second time. The hub does not merge duplicates, so "a" hears each event
  // twice, once before and once after "b".
  hub.RegisterPlatform(first);
  hub.TrackGameEvent("One");
  hub.TrackGameEvent("Two", "n", 2);
  hub.TrackGameEvent("Three", "s", std::string_view("x"));
  hub.TrackGameEvent("Four", {{"a", 1}, {"b", "c"}});
  hub.TrackBusinessEvent("EUR", 1.99, SpendingInfo("hat", "7"), "Shop", "r", "t1");
  const std::vector<std::string> expected = {
      "a: One", "b: One", "a: One",
      "a: Two n=2", "b: Two n=2", "a: Two n=2",
      "a: Three s=x", "b: Three s=x", "a: Three s=x",
      "a: Four {2}", "b: Four {2}", "a: Four {2}",
      "a: IAP EUR 'hat':'7' t1", "b: IAP EUR 'hat':'7' t1", "a: IAP EUR 'hat':'7' t1"};
  EXPECT_EQ(calls, expected);
}

TEST(AnalyticsHubTest, AFailingPlatformIsLoggedAndSkippedAndNotRetried) {
  std::vector<std::string> calls;
  Analytics hub;
  auto failing = std::make_shared<RecordingPlatform>(calls, "down");
  // The test keeps its own pointer to this platform so that it can let it recover later, after the
  // hub has taken it.
  failing->throws = true;
  hub.RegisterPlatform(failing);
  hub.RegisterPlatform(std::make_shared<RecordingPlatform>(calls, "up"));
  LogCapture log;
  hub.TrackGameEvent("LevelStart", "level", 1);
  // The failing platform is registered first, so this also shows that its exception does not stop
  // the ones after it.
  EXPECT_EQ(calls, (std::vector<std::string>{"up: LevelStart level=1"}));
  EXPECT_EQ(log.CountAt(LogLevel::Exception), 1);
  EXPECT_TRUE(log.Contains("down is down"));
  failing->throws = false;
  hub.TrackGameEvent("Next");
  // Once recovered, the platform gets "Next" but not the event it failed on: the hub keeps no
  // queue.
  EXPECT_EQ(calls, (std::vector<std::string>{"up: LevelStart level=1", "down: Next", "up: Next"}));
}

TEST(AnalyticsHubTest, EventsBeforeAPlatformRegistersAreNotKeptForIt) {
  std::vector<std::string> calls;
  Analytics hub;
  LogCapture log;
  hub.TrackGameEvent("Early");
  // One warning for the event sent to an empty hub. The same count at the end shows that later
  // events, which had a platform, added none.
  EXPECT_EQ(log.Count("No analytics platforms connected"), 1);
  hub.RegisterPlatform(std::make_shared<RecordingPlatform>(calls, "a"));
  hub.TrackGameEvent("Middle");
  hub.RegisterPlatform(std::make_shared<RecordingPlatform>(calls, "b"));
  hub.TrackGameEvent("Late");
  EXPECT_EQ(calls, (std::vector<std::string>{"a: Middle", "a: Late", "b: Late"}));
  EXPECT_EQ(log.Count("No analytics platforms connected"), 1);
}

TEST(AnalyticsHubTest, OnATestDeviceNoPlatformRegistersAndEveryEventWarns) {
  std::vector<std::string> calls;
  // The reader passed in stands for the device's settings: it answers for one name and gives
  // nothing for the others.
  TestLabDetector::Detect([](const std::string& name) -> std::optional<std::string> {
    return name == "firebase.test.lab" ? std::optional<std::string>("true") : std::nullopt;
  });
  ASSERT_TRUE(TestLabDetector::IsRunningInTestLab);
  Analytics hub;
  // Registration itself is what the flag blocks, so it must be set before this call.
  hub.RegisterPlatform(std::make_shared<RecordingPlatform>(calls));
  LogCapture log;
  hub.TrackGameEvent("A");
  hub.TrackBusinessEvent("USD", 1, SpendingInfo::Empty(), "", "", "");
  // Clears the static flag, which would otherwise keep platforms from registering in later tests
  // of the same process. Clearing it does not bring back the platform refused above, so the hub is
  // still empty below.
  TestLabDetector::Detect();  // a desktop has no such setting
  EXPECT_FALSE(TestLabDetector::IsRunningInTestLab);
  EXPECT_TRUE(hub.Platforms().empty());
  EXPECT_TRUE(calls.empty());
  // Two events, two warnings: the purchase warns just as the plain event does.
  EXPECT_EQ(log.Count("No analytics platforms connected"), 2);
}

TEST(SpendingInfoTest, IsValidOnlyWithBothPartsAndReadsTypeAndIdInQuotes) {
  struct Case {
    SpendingInfo info;
    bool valid;
    const char* text;
  };
  const std::vector<Case> cases = {
      {SpendingInfo("hat", "7"), true, "'hat':'7'"},
      {SpendingInfo::Empty(), false, "'':''"},
      {SpendingInfo("", "7"), false, "'':'7'"},
      {SpendingInfo("hat", ""), false, "'hat':''"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.info.IsValid(), c.valid) << c.text;
    EXPECT_EQ(c.info.ToString(), c.text);
  }
  // Empty() holds no type at all rather than an empty text, though ToString prints both as ''.
  EXPECT_FALSE(SpendingInfo::Empty().ItemType.has_value());
}

TEST(AnalyticsParametersTest, AStringLiteralBoxesAsTextNeverAsABool) {
  // A literal is a const char*, which converts to bool by a built-in conversion but to std::string
  // only through a constructor, so plain overload resolution would favour bool. The parameter type
  // has to steer it to text.
  const AnalyticsParameters parameters = {{"result", "Watched"}, {"flag", true}, {"n", 3}, {"f", 1.5f}};
  EXPECT_TRUE(std::holds_alternative<std::string>(parameters[0].second));
  EXPECT_TRUE(std::holds_alternative<bool>(parameters[1].second));
  EXPECT_TRUE(std::holds_alternative<std::int32_t>(parameters[2].second));
  EXPECT_TRUE(std::holds_alternative<float>(parameters[3].second));
}

}  // namespace
}  // namespace mg::test
