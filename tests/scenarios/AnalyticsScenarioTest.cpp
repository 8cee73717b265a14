// A headless run leaves each outside service's file in the data folder's "analytics/", with
// what that service received, after its platform's filter and conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScenarioFixture.h"
#include "core/contracts/IAnalyticsEventTracker.h"
#include "platform/di/Injector.h"

namespace mg::test {
namespace {

std::vector<nlohmann::json> FileLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<std::string> FileEvents(const std::filesystem::path& file) {
  std::vector<std::string> events;
  for (const auto& line : FileLines(file)) events.push_back(line.at("event"));
  return events;
}

bool Has(const std::vector<std::string>& events, const std::string& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

/// Runs until every service has started (they wait for the ad service), then a few updates for
/// their deliveries.
bool RunUntilAnalyticsStarted(const LogCapture& log, const std::function<void()>& frame) {
  for (int i = 0; i < 1200 && !(log.Contains("Firebase platforms loading completed.") &&
                                log.Contains("Apps flyer platform loading completed.") &&
                                log.Contains("Facebook platform loading completed."));
       ++i)
    frame();
  for (int i = 0; i < 5; ++i) frame();
  return log.Contains("Apps flyer platform loading completed.");
}

TEST_F(Scenario, ARunWritesWhatEachAnalyticsServiceReceivedToItsOwnFile) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  ASSERT_TRUE(RunUntilAnalyticsStarted(log, [this] { Frame(); }));
  IAnalyticsEventTracker& analytics = *app->Context()->Get<IAnalyticsEventTracker>();
  analytics.TrackGameEvent("TutorialStart");
  analytics.TrackGameEvent("GameStart", {{"mode", "Endless"}, {"ratio", 0.5f}});
  analytics.TrackBusinessEvent("USD", 4.99, SpendingInfo("gems", "pack_1"), "Shop", "receipt", "T-1");
  Frame();
  StopGame();

  const auto folder = dataDir / "analytics";
  const auto firebase = FileEvents(folder / "firebase.jsonl");
  ASSERT_GE(firebase.size(), 3u);
  EXPECT_EQ(firebase[0], "set_user_id");
  EXPECT_EQ(firebase[1], "app_open");
  EXPECT_TRUE(Has(firebase, "af_first_open"));  // the organic first launch of this data folder
  EXPECT_TRUE(Has(firebase, "TutorialStart"));
  EXPECT_EQ(FileLines(folder / "firebase.jsonl").back().at("params"), nlohmann::json({{"mode", "Endless"}, {"ratio", 0.5}}));

  EXPECT_EQ(FileEvents(folder / "facebook.jsonl"),
            (std::vector<std::string>{"fb_mobile_activate_app", "TutorialStart", "GameStart"}));
  EXPECT_EQ(FileEvents(folder / "appsflyer.jsonl"), (std::vector<std::string>{"init", "start", "TutorialStart"}));
  const auto adjust = FileLines(folder / "adjust.jsonl");
  ASSERT_EQ(adjust.size(), 2u);
  EXPECT_EQ(adjust[0].at("event"), "t5n2qe");
  EXPECT_EQ(adjust[1].at("event"), "p8v3ka");
  EXPECT_NEAR(adjust[1].at("params").at("revenue").get<double>(), 3.493, 1e-9);
  for (const auto& line : FileLines(folder / "firebase.jsonl")) {
    const std::string time = line.at("time");
    EXPECT_EQ(time.size(), 24u) << time;  // "2024-01-01T00:00:00.000Z": UTC from the game's clock
    EXPECT_EQ(time.back(), 'Z');
  }

  // The next start is no first launch: the attribution says so.
  log.Clear();
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  ASSERT_TRUE(RunUntilAnalyticsStarted(log, [this] { Frame(); }));
  StopGame();
  const auto again = FileEvents(folder / "firebase.jsonl");
  EXPECT_EQ(std::count(again.begin(), again.end(), "af_first_open"), 1);
  EXPECT_EQ(std::count(again.begin(), again.end(), "app_open"), 2);
}

}  // namespace
}  // namespace mg::test
