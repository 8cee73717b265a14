#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "core/scenes/LoadingIndicator.h"
#include "core/scenes/SceneNames.h"
#include "core/startup/LocallySavedData.h"
#include "core/startup/ResettableDeviceId.h"
#include "platform/reflect/IsoTime.h"
#include "platform/ui/Slider.h"
#include "services/localization/L10n.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "TrickleHttpServer.h"

namespace mg::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Position of the first message at or after `from` that contains `text`; -1 when none.
int Find(const std::vector<std::string>& messages, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(messages.size()); ++i) {
    if (messages[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
  }
  return -1;
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file);
}

TEST_F(Scenario, AFirstStartRunsItsStepsInOrderAndReachesTheGame) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());

  const std::vector<std::string> messages = Messages();
  const std::vector<std::string> steps = {
      "Resettable device id is ",    "English localization loaded", "Configuration fetch failed",
      "Configs are already loaded",  "LoadingScene:0",              "Performing first startup",
      "PreparingGame:100",
  };
  int at = 0;
  for (const std::string& step : steps) {
    const int found = Find(messages, step, at);
    ASSERT_GE(found, 0) << "missing or out of order: " << step;
    at = found + 1;
  }
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  // The splash has gone and the board's scene is the active one.
  EXPECT_EQ(host->Scenes().GetSceneByName(scenes::Splash), nullptr);
  ASSERT_NE(host->Scenes().GetActiveScene(), nullptr);
  EXPECT_EQ(host->Scenes().GetActiveScene()->Name(), scenes::Game);
}

// The start-up stops waiting for the remote configuration on the game's clock; the
// download itself must not then hold the quit for as long as the server trickles.
TEST_F(Scenario, QuittingWhileTheRemoteConfigurationTricklesInIsPrompt) {
  TrickleHttpServer server(TrickleHttpServer::Stall::Body);
  GameCompositionOptions options;
  options.remoteConfigUrl = server.Url();
  StartGame(options);
  ASSERT_TRUE(RunUntilGameStarted(1200));
  EXPECT_EQ(log.Count("Configs fetching timeout reached."), 1);

  const auto start = std::chrono::steady_clock::now();
  StopGame();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(log.Count("App is shutting down, bye!"), 1);
  // Abandoned at the quit, or at its own deadline on a machine slow enough to reach it first.
  EXPECT_EQ(log.Count("Configuration fetch failed: remote configuration"), 1);
}

TEST_F(Scenario, ASecondStartReadsTheDeviceIdAndThePlayerIdBack) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  const std::string deviceId = app->Context()->Get<ResettableDeviceId>()->Value;
  const std::string playerId = app->Context()->Get<LocallySavedData>()->LocalPlayerGuid;
  ASSERT_EQ(deviceId.size(), 33u);
  ASSERT_FALSE(playerId.empty());
  StopGame();

  log.Clear();
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_EQ(app->Context()->Get<ResettableDeviceId>()->Value, deviceId);
  EXPECT_EQ(app->Context()->Get<LocallySavedData>()->LocalPlayerGuid, playerId);
  EXPECT_TRUE(log.Contains("Resettable device id is " + deviceId));
  EXPECT_TRUE(log.Contains("Performing usual startup"));
  EXPECT_FALSE(log.Contains("Performing first startup"));
}

TEST_F(Scenario, TheThreeReturnRemindersAreKeptInTheNotificationsFile) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  const auto started = clock.UtcNow();

  const nlohmann::json file = ReadJson(dataDir / "notifications.json");
  const nlohmann::json& pending = file.at("Pending");
  ASSERT_EQ(pending.size(), 3u);
  std::vector<int> ids;
  for (const auto& notification : pending) ids.push_back(notification.at("Id").get<int>());
  EXPECT_THAT(ids, ElementsAre(1, 2, 3));
  EXPECT_EQ(pending[0].at("Title").get<std::string>(), "Your defenders miss you!");
  EXPECT_EQ(pending[0].at("Channel").get<std::string>(), "notificationChannel");
  EXPECT_EQ(file.at("Channels").at(0).at("Importance").get<int>(), 4);
  // One, three and seven days from the start (which took well under a minute of game time).
  const int days[] = {1, 3, 7};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto fire = ParseIsoUtc(pending[i].at("FireTime").get<std::string>());
    ASSERT_TRUE(fire.has_value());
    const auto ahead = std::chrono::duration_cast<std::chrono::seconds>(*fire - started).count();
    EXPECT_NEAR(static_cast<double>(ahead), days[i] * 86400.0, 60.0) << "reminder " << i + 1;
  }

  // A later start moves the same three reminders instead of adding more.
  StopGame();
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_EQ(ReadJson(dataDir / "notifications.json").at("Pending").size(), 3u);
}

TEST_F(Scenario, TheLanguageOptionPicksTheTextsOfTheFirstStart) {
  struct Case {
    std::string lang;
    std::string title;
  };
  for (const Case& c : {Case{"de", "Deine Verteidiger vermissen dich!"}, Case{"fr_FR.UTF-8", "Tes défenseurs t'attendent\u00a0!"},
                        Case{"Klingon", ""}}) {
    SCOPED_TRACE(c.lang);
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    GameCompositionOptions options;
    options.lang = c.lang;
    StartGame(options);
    ASSERT_TRUE(RunUntilGameStarted());
    const std::string title = ReadJson(dataDir / "notifications.json").at("Pending").at(0).at("Title").get<std::string>();
    if (c.title.empty()) {
      // Not a language: the desktop's own stays, whatever it is here.
      EXPECT_TRUE(log.Contains("Unknown language '" + c.lang + "'"));
      EXPECT_FALSE(title.empty());
    } else {
      EXPECT_EQ(title, c.title);
    }
    StopGame();
  }
}

TEST_F(Scenario, TheLoadingBarFollowsTheGameSceneLoading) {
  // Slow scene loads (the root's scene too), so the bar can be watched while it fills.
  StartGame({}, 600);
  LoadingIndicator* indicator = nullptr;
  for (int i = 0; i < 60 && indicator == nullptr; ++i) {
    Frame();
    indicator = host->Scenes().FindFirstObjectOfType<LoadingIndicator>();
  }
  ASSERT_NE(indicator, nullptr);
  ASSERT_NE(indicator->Progress(), nullptr);

  // The scene reports about one percent every 0.1 s; the bar trails the last report by one move.
  for (int i = 0; i < 2000 && !log.Contains("LoadingScene:50"); ++i) Frame();
  ASSERT_TRUE(log.Contains("LoadingScene:50"));
  for (int i = 0; i < 15; ++i) Frame();
  int last = 0;
  for (int p = 0; p <= 100; ++p) {
    if (log.Contains("LoadingScene:" + std::to_string(p))) last = p;
  }
  const float value = host->Scenes().FindFirstObjectOfType<LoadingIndicator>()->Progress()->Value();
  EXPECT_NEAR(value, (20 + 0.6f * last) / 90, 0.6f / 90 + 1e-4f);

  // Once the game has started the bar has left with its scene, and later reports reach nobody.
  ASSERT_TRUE(RunUntilGameStarted(1200));
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(host->Scenes().FindFirstObjectOfType<LoadingIndicator>(), nullptr);
  app->Context()->Get<LoadingStageProgressChanged>()->Dispatch(LoadingStageType::PreparingGame, 100);
}

TEST(Executable, AHeadlessRunWritesAScreenshot) {
  const auto dir = std::filesystem::temp_directory_path() / ("mergeguard-screenshot-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  AppOptions options;
  options.headless = true;
  options.frames = 300;
  options.dataDir = dir.string();
  options.screenshot = (dir / "out.png").string();
  options.seed = 1;
  EXPECT_EQ(RunApplication(options), 0);

  std::ifstream png(options.screenshot, std::ios::binary);
  std::string head(8, '\0');
  png.read(head.data(), 8);
  EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mg::testing
