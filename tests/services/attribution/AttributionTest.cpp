#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../analytics/AnalyticsFixture.h"
#include "platform/log/Log.h"
#include "platform/storage/PreferencesStore.h"
#include "services/attribution/AdjustAttributionForwarder.h"
#include "services/attribution/AfAttributionData.h"
#include "services/attribution/AppsFlyerTrackerCallbacks.h"
#include "services/attribution/CampaignCategory.h"

namespace mg::test {
namespace {

// Two naming schemes are told apart. With a leading 0 the name is split at the bars and its fourth
// part is lowered, so CASUAL gives casual. With brackets a recognised tag wins, even in first
// place as [PURCHASE] shows; otherwise the fourth tag comes back in its own letter case. Names
// that fit neither, such as one starting with 1 or one with three parts, give other.
TEST(CampaignCategoryTest, ReadsTheNamingConventions) {
  struct Case {
    std::string campaign;
    const char* category;
  };
  const std::vector<Case> cases = {
      {"0|a|b|Puzzle|x", "puzzle"},
      {"0|a|b|Puzzle", "puzzle"},
      {"0|a|b", "other"},
      {"0|||", ""},  // empty parts count: the fourth is there, and empty
      {"0|a||CASUAL", "casual"},
      {"[US] [Android] [Broad] [Value]", "value"},  // a tag rule comes before the fourth tag
      {"[x][y][z][Install_2]", "install"},
      {"[PURCHASE] rest", "purch"},
      {"[US] [Android] [Broad] [Casual] [v2]", "Casual"},  // the fourth tag as written
      {"[US][Android] [Casual]", "other"},
      {"plain", "other"},
      {"", "other"},
      {"1|a|b|Puzzle", "other"},
      {std::string(4000, '['), "other"},  // too long to match safely
  };
  // The failure message is cut to 40 characters because one case is 4000 brackets long.
  for (const Case& c : cases) EXPECT_EQ(CampaignCategory::Of(c.campaign), c.category) << c.campaign.substr(0, 40);
}

TEST(AfAttributionDataTest, ReadsMembersByTheirJsonNamesAndToleratesNumbersAsText) {
  // JSON types and field types differ here: campaign_id is a number read into text, ts is text
  // read into an integer, and the unknown nested member is ignored.
  const AfAttributionData data = AfAttributionData::Parse(R"({
      "click_time": "2026-02-27 09:15:02.120", "install_time": null, "af_status": "Non-organic",
      "cost_cents_USD": "12.5", "is_first_launch": "true", "campaign": "0|a|b|Puzzle|x",
      "campaign_id": 123, "media_source": "test", "ts": "1772185000", "orig_cost": 0.3,
      "af_cpi": "", "unknown": {"nested": true}})");
  // An ASSERT, because the next line dereferences the optional and must not run when it is empty.
  ASSERT_TRUE(data.ClickTime);
  EXPECT_EQ(FormatIsoUtc(*data.ClickTime), "2026-02-27T09:15:02.120Z");
  EXPECT_FALSE(data.InstallTime);
  EXPECT_EQ(data.AfStatus, "Non-organic");
  EXPECT_EQ(data.CostCentsUsd, 12.5f);
  EXPECT_TRUE(data.IsFirstLaunch);
  EXPECT_EQ(data.CampaignID, "123");
  EXPECT_EQ(data.Timestamp, 1772185000);
  // The literal needs its f: 0.3 rounded to a float differs from the double 0.3, while 12.5 above
  // is exact in both.
  EXPECT_EQ(data.OrigCost, 0.3f);
  // An empty text is still a value, whereas a null or absent member leaves its field unset, as
  // InstallTime and ClickId show.
  EXPECT_EQ(data.Cpi, "");
  EXPECT_FALSE(data.ClickId);
  // Unset fields print nothing after their colon. The campaign id and af_cpi were read as well but
  // have no place in this text.
  EXPECT_EQ(data.ToString(),
            "ClickTime: 2026-02-27T09:15:02.120Z, InstallTime: , AfStatus: Non-organic, ClickId: , CostCentsUsd: 12.5, "
            "IsFirstLaunch: True, AfR: , Campaign: 0|a|b|Puzzle|x, MediaSource: test, Timestamp: 1772185000, "
            "AfClickLookback: , OrigCost: 0.3");
  // One unreadable member fails the whole parse instead of being left unset. A root that is no
  // object is refused too, and so is the fraction 1.5 for the integer ts.
  for (const char* bad : {"", "not json", "[1]", R"({"cost_cents_USD": "lots"})", R"({"ts": 1.5})",
                          R"({"is_first_launch": "maybe"})", R"({"click_time": "yesterday"})"})
    EXPECT_THROW(AfAttributionData::Parse(bad), std::runtime_error) << bad;
}

/// The listener over the stand-ins; what the analytics service got, line by line.
struct Conversion {
  // Returns the lines that one payload caused, with the time removed because it cannot be
  // predicted. The file is deleted at the end, so a second call on the same object sees just its
  // own lines.
  std::vector<std::string> Deliver(const std::string& json) {
    callbacks.onConversionDataSuccess(json);
    std::vector<std::string> lines;
    for (Json line : ServiceLines(services.storage, LocalFirebaseAnalytics::FileName)) {
      line.erase("time");
      lines.push_back(line.dump());
    }
    // This path has to name the same file as LocalFirebaseAnalytics::FileName, or the lines of an
    // earlier delivery would come back again.
    services.storage.Delete("analytics/firebase.jsonl");
    return lines;
  }
  // Must stay above callbacks, which is constructed from its members: fields are initialised in
  // the order they are declared.
  ServiceStandIns services;
  AppsFlyerTrackerCallbacks callbacks{services.appsFlyer, services.firebase};
};

// Builds the expected line with the Json type itself, so spacing and escaping match the recorded
// text. The order of the members matters, since the result is compared as a string.
std::string Property(const char* name, const char* value) {
  return Json{{"event", "set_user_property"}, {"params", {{"name", name}, {"value", value}}}}.dump();
}

TEST(AppsFlyerTrackerCallbacksTest, AFirstLaunchWithACampaignSendsTheFirstOpenTheCampaignAndEveryProperty) {
  Conversion conversion;
  // The %s is a plain marker replaced by hand below, so both launches share a payload that differs
  // in one value.
  const std::string data =
      R"({"af_status":"Non-organic","media_source":"test","campaign":"0|a|b|Puzzle|x","campaign_id":"c1",
          "cost_cents_USD":"12","adset":"s","af_channel":"ch","is_first_launch":%s})";
  std::string first = data;
  first.replace(first.find("%s"), 2, "true");
  // Properties are texts and events carry numbers: a cost of 12 is "12" here but 12.0 in the
  // first-open event, and an absent cost is "" here but 0.0 there.
  const std::vector<std::string> properties = {
      Property("af_campaign", "0|a|b|Puzzle|x"), Property("af_campaign_id", "c1"), Property("af_cost_cents", "12"),
      Property("af_orig_cost", ""), Property("af_media_source", "test"), Property("af_status", "Non-organic"),
      Property("af_adgroup_id", ""), Property("af_adset", "s"), Property("af_adset_id", ""), Property("af_cpi", ""),
      Property("af_channel", "ch")};
  std::vector<std::string> expected = {
      R"({"event":"af_first_open","params":{"campaign":"0|a|b|Puzzle|x","source":"test","status":"Non-organic","cost_cents_usd":12.0,"orig_cost":0.0}})",
      R"({"event":"campaign_details","params":{"campaign":"0|a|b|Puzzle|x","source":"test"}})"};
  expected.insert(expected.end(), properties.begin(), properties.end());
  expected.push_back(Property("af_category", "puzzle"));
  EXPECT_EQ(conversion.Deliver(first), expected);

  // A later launch: the campaign and the properties again, no first open and no category.
  std::string later = data;
  later.replace(later.find("%s"), 2, "false");
  expected = {R"({"event":"campaign_details","params":{"campaign":"0|a|b|Puzzle|x","source":"test"}})"};
  expected.insert(expected.end(), properties.begin(), properties.end());
  EXPECT_EQ(conversion.Deliver(later), expected);
}

TEST(AppsFlyerTrackerCallbacksTest, AnOrganicFirstLaunchHasNoCampaignEventAndNoCategory) {
  Conversion conversion;
  const std::vector<std::string> lines = conversion.Deliver(R"({"af_status":"Organic","is_first_launch":true})");
  // One first-open event plus eleven properties. The ASSERT also guards the indexing below, and
  // with this count index 11 is the last line, so no category follows it.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0],
            R"({"event":"af_first_open","params":{"campaign":"","source":"","status":"Organic","cost_cents_usd":0.0,"orig_cost":0.0}})");
  EXPECT_EQ(lines[1], Property("af_campaign", ""));
  EXPECT_EQ(lines[3], Property("af_cost_cents", ""));
  EXPECT_EQ(lines[11], Property("af_channel", ""));
}

TEST(AppsFlyerTrackerCallbacksTest, UnreadableDataIsLoggedAndSendsNothingAndAFailureHalfWayKeepsWhatWasSent) {
  Conversion conversion;
  LogCapture log;
  // The payload breaks off inside the word true. The listener handles the parse error itself: the
  // call returns normally and leaves one logged exception.
  EXPECT_TRUE(conversion.Deliver(R"({"af_status":"Organic","is_first_launch":tru)").empty());
  EXPECT_EQ(log.CountAt(LogLevel::Exception), 1);

  conversion.services.firebase.FailNextCall();  // the first-open event fails; nothing after it is sent
  EXPECT_TRUE(conversion.Deliver(R"({"campaign":"c","is_first_launch":true})").empty());
  // The count is cumulative, one for the broken payload and one for the failed event.
  EXPECT_EQ(log.CountAt(LogLevel::Exception), 2);
}

TEST(AdjustAttributionForwarderTest, SendsTheFirstOpenOncePerInstallAndThePropertiesEveryTime) {
  ServiceStandIns services;
  PreferencesStore preferences(services.storage);
  AdjustAttributionForwarder forwarder(services.firebase, preferences, services.post);
  services.adjust.Start(AdjustConfig{.OnAttributionChanged = [&](const AdjustAttribution& attribution) {
    forwarder.OnAttributionChanged(attribution);
  }});
  // An attribution with nothing in it is reported as organic, while the second one, with campaign
  // and network, is paid.
  services.adjust.ChangeAttribution({});
  EXPECT_TRUE(ServiceLines(services.storage, LocalFirebaseAnalytics::FileName).empty());  // on the main thread, later
  services.RunPosted();
  // The first open already went out, so this change adds just its three properties.
  services.adjust.ChangeAttribution({.Campaign = "spring", .Network = "net"});
  services.RunPosted();
  std::vector<std::string> lines;
  for (Json line : ServiceLines(services.storage, LocalFirebaseAnalytics::FileName)) {
    line.erase("time");
    lines.push_back(line.dump());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"({"event":"af_first_open","params":{"campaign":"","source":"","status":"organic"}})",
                       Property("af_campaign", ""), Property("af_media_source", ""), Property("af_status", "organic"),
                       Property("af_campaign", "spring"), Property("af_media_source", "net"),
                       Property("af_status", "paid")}));
  // The fallback -1 would show a key that was never written, so 0 proves that the forwarder stored
  // it.
  EXPECT_EQ(preferences.GetInt(AdjustAttributionForwarder::SentKey, -1), 0);
  // The start options carry no account key into the service's file.
  EXPECT_EQ(ServiceEvents(services.storage, LocalAdjust::FileName), (std::vector<std::string>{"start"}));
}

}  // namespace
}  // namespace mg::test
