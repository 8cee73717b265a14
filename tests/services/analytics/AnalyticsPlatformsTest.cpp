#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "AnalyticsFixture.h"
#include "platform/log/Log.h"
#include "platform/reflect/EnumNames.h"
#include "services/analytics/AdjustPlatform.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AppsFlyerPlatform.h"
#include "services/analytics/FacebookAnalyticsPlatform.h"
#include "services/analytics/FirebaseAnalyticsPlatform.h"

namespace mg::test {

enum class AdOutcome { Watched, Closed };
// Gives each value the text that events carry for it, so Watched arrives in the services' files as
// "Watched".
constexpr auto DescribeEnum(AdOutcome) {
  using enum AdOutcome;
  return EnumNames<AdOutcome>({{Watched, "Watched"}, {Closed, "Closed"}});
}

namespace {

/// The hub with the four platforms over the stand-ins, the social SDK initialised.
struct FourPlatforms {
  // The SDK counts as initialised only once its posted job has run. Init and RunPosted therefore
  // both come before any event, or the Facebook platform would drop it and its column would be
  // empty.
  FourPlatforms() {
    services.facebook.Init({});
    services.RunPosted();
    hub.RegisterPlatform(std::make_shared<FirebaseAnalyticsPlatform>(services.firebase));
    hub.RegisterPlatform(std::make_shared<FacebookAnalyticsPlatform>(services.facebook));
    hub.RegisterPlatform(std::make_shared<AdjustPlatform>(services.adjust, TestAdjustTokens()));
    hub.RegisterPlatform(std::make_shared<AppsFlyerPlatform>(services.appsFlyer));
  }

  /// The one line a service's file holds after one event; null when it holds none.
  Json Only(const std::string& fileName) {
    // More than one line fails the check but does not stop the test, and the first line is still
    // returned. Callers must be ready for null.
    const std::vector<Json> lines = ServiceLines(services.storage, fileName);
    EXPECT_LE(lines.size(), 1u) << fileName;
    return lines.empty() ? Json() : lines.front();
  }

  // Declared before the hub because the platforms are built over these services. Members are
  // destroyed in reverse order, so the hub goes first.
  ServiceStandIns services;
  Analytics hub;
};

struct EventCase {
  const char* what;
  // Takes the tracker interface, so a row can use whichever overload it is about.
  std::function<void(IAnalyticsEventTracker&)> send;
  // Each service's line as {"event", "params"}; null where the service gets nothing.
  Json firebase, facebook, adjust, appsFlyer;
};

// Without parameters the line still has an empty object, which is different from null:
// Line("ShowAdRewarded") means the event arrived bare, null means it did not arrive.
Json Line(const char* event, Json params = Json::object()) { return {{"event", event}, {"params", std::move(params)}}; }

// One event can take four forms. HighScore1000 with score 1040 keeps the number for Firebase and
// Facebook, becomes a bare token for Adjust, and reaches AppsFlyer with the text "1040". Names
// outside the fixed list stop at the last two, and Adjust also leaves out ShowAdRewarded unless
// its result reads "Watched".
TEST(AnalyticsPlatformsTest, EachPlatformPassesOnAndConvertsEventsItsOwnWay) {
  const std::vector<EventCase> cases = {
      {"a name-only event of the fixed list reaches all four",
       [](IAnalyticsEventTracker& t) { t.TrackGameEvent("TutorialStart"); },
       Line("TutorialStart"), Line("TutorialStart"), Line("tut001"), Line("TutorialStart")},
      {"an event outside the list reaches only the analytics service and the social network",
       [](IAnalyticsEventTracker& t) { t.TrackGameEvent("GameStart", "level", 3); },
       Line("GameStart", {{"level", 3}}), Line("GameStart", {{"level", 3}}), nullptr, nullptr},
      {"names are compared exactly",
       [](IAnalyticsEventTracker& t) { t.TrackGameEvent("tutorialstart"); },
       Line("tutorialstart"), Line("tutorialstart"), nullptr, nullptr},
      {"a text parameter; the token service drops parameters, the conversion service keeps them",
       [](IAnalyticsEventTracker& t) { t.TrackGameEvent("TutorialEnd", "step", std::string_view("done")); },
       Line("TutorialEnd", {{"step", "done"}}), Line("TutorialEnd", {{"step", "done"}}), Line("tut002"),
       Line("TutorialEnd", {{"step", "done"}})},
      {"an integer parameter reaches the conversion service as text",
       [](IAnalyticsEventTracker& t) { t.TrackGameEvent("HighScore1000", "score", 1040); },
       Line("HighScore1000", {{"score", 1040}}), Line("HighScore1000", {{"score", 1040}}), Line("hs1000"),
       Line("HighScore1000", {{"score", "1040"}})},
      {"a rewarded ad closed early is not counted by the token service",
       [](IAnalyticsEventTracker& t) { t.TrackGameEvent("ShowAdRewarded", {{"result", "Closed"}}); },
       Line("ShowAdRewarded", {{"result", "Closed"}}), Line("ShowAdRewarded", {{"result", "Closed"}}), nullptr,
       Line("ShowAdRewarded", {{"result", "Closed"}})},
      {"a rewarded ad watched is counted, its result compared as text (an enumeration value by name)",
       [](IAnalyticsEventTracker& t) {
         // The result is an enumeration value here and a plain text in the row for an ad closed
         // early; both must be compared by their text.
         t.TrackGameEvent("ShowAdRewarded", {{"result", AnalyticsEnum(AdOutcome::Watched)}, {"placement", "Continue"}});
       },
       Line("ShowAdRewarded", {{"result", "Watched"}, {"placement", "Continue"}}),
       Line("ShowAdRewarded", {{"result", "Watched"}, {"placement", "Continue"}}), Line("rwd001"),
       Line("ShowAdRewarded", {{"placement", "Continue"}, {"result", "Watched"}})},
      {"a rewarded ad without a result is not counted",
       [](IAnalyticsEventTracker& t) { t.TrackGameEvent("ShowAdRewarded"); },
       Line("ShowAdRewarded"), Line("ShowAdRewarded"), nullptr, Line("ShowAdRewarded")},
      {"boxed values: typed for the analytics service, unchanged for the social network, text for the other",
       [](IAnalyticsEventTracker& t) {
         // One value of each kind. The total is above the 32-bit range, so a narrowing conversion
         // would show. 1.5 and 0.25 are exact in binary, so float and double compare equal. The
         // bool tells the services apart: Firebase and AppsFlyer get the text "True", Facebook a
         // real true.
         t.TrackGameEvent("HighScore1000", {{"ratio", 1.5f},
                                            {"score", 7},
                                            {"total", std::int64_t{5'000'000'000}},
                                            {"share", 0.25},
                                            {"mode", "Endless"},
                                            {"isHeadstart", true},
                                            {"outcome", AnalyticsEnum(AdOutcome::Closed)}});
       },
       Line("HighScore1000", {{"ratio", 1.5}, {"score", 7}, {"total", 5'000'000'000}, {"share", 0.25},
                              {"mode", "Endless"}, {"isHeadstart", "True"}, {"outcome", "Closed"}}),
       Line("HighScore1000", {{"ratio", 1.5}, {"score", 7}, {"total", 5'000'000'000}, {"share", 0.25},
                              {"mode", "Endless"}, {"isHeadstart", true}, {"outcome", "Closed"}}),
       Line("hs1000"),
       Line("HighScore1000", {{"isHeadstart", "True"}, {"mode", "Endless"}, {"outcome", "Closed"}, {"ratio", "1.5"},
                              {"score", "7"}, {"share", "0.25"}, {"total", "5000000000"}})},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each row. Shared services would gather lines from earlier rows and break the
    // one-line rule of Only.
    FourPlatforms platforms;
    c.send(platforms.hub);
    const auto check = [&](const Json& expected, const char* file) {
      Json line = platforms.Only(file);
      if (expected.is_null()) {
        EXPECT_TRUE(line.is_null()) << file << " got " << line.dump();
        return;
      }
      // A failed ASSERT leaves only this lambda, so the remaining services of the row are still
      // checked.
      ASSERT_FALSE(line.is_null()) << file;
      EXPECT_EQ(line.at("time"), "2026-03-01T10:00:00.000Z");
      line.erase("time");
      EXPECT_EQ(line, expected) << file;
    };
    check(c.firebase, LocalFirebaseAnalytics::FileName);
    check(c.facebook, LocalFacebookSdk::FileName);
    check(c.adjust, LocalAdjust::FileName);
    check(c.appsFlyer, LocalAppsFlyer::FileName);
  }
}

TEST(AnalyticsPlatformsTest, APurchaseIsRevenueOfTheGamesShareForTheTokenServiceAlone) {
  FourPlatforms platforms;
  auto Only = [&](const char* file) { return platforms.Only(file); };
  // The item, the placement and the receipt are passed in, but only the price, currency and
  // transaction id are looked for below.
  platforms.hub.TrackBusinessEvent("USD", 4.99, SpendingInfo("gems", "pack_1"), "Shop", "receipt", "GPA.1234");
  EXPECT_TRUE(Only(LocalFirebaseAnalytics::FileName).is_null());
  EXPECT_TRUE(Only(LocalFacebookSdk::FileName).is_null());
  EXPECT_TRUE(Only(LocalAppsFlyer::FileName).is_null());
  // Copied out and tested for null first, since at() on a null value would throw.
  const Json revenue = Only(LocalAdjust::FileName);
  ASSERT_FALSE(revenue.is_null());
  EXPECT_EQ(revenue.at("event"), "rev001");
  // Seven tenths of the price: 4.99 * 0.7 = 3.493. The tolerance absorbs floating-point rounding.
  EXPECT_NEAR(revenue.at("params").at("revenue").get<double>(), 3.493, 1e-9);
  EXPECT_EQ(revenue.at("params").at("currency"), "USD");
  EXPECT_EQ(revenue.at("params").at("transaction_id"), "GPA.1234");
}

TEST(FacebookAnalyticsPlatformTest, DropsEventsUntilItsSdkIsInitialised) {
  ServiceStandIns services;
  FacebookAnalyticsPlatform platform(services.facebook);
  // Three events at three stages: before Init, after Init but before its posted job, and after
  // that job. Only the last is written, and the earlier two are not delivered later.
  platform.TrackGameEvent("GameStart");
  services.facebook.Init({});
  platform.TrackGameEvent("BeforeInit");  // the SDK reports itself initialised only on the next pass
  services.RunPosted();
  platform.TrackGameEvent("AfterInit", "level", 2);
  EXPECT_EQ(ServiceEvents(services.storage, LocalFacebookSdk::FileName), (std::vector<std::string>{"AfterInit"}));
}

}  // namespace
}  // namespace mg::test
