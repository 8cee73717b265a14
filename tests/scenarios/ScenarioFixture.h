#pragma once
// The whole game, headless, on a test clock and a temporary data folder that
// survives a restart within the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameComposition.h"
#include "app/GameScene.h"
#include "core/app/GameApplication.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/time/TestClock.h"
#include "platform/scene/Resources.h"

namespace mg::test {

class Scenario : public ::testing::Test {
 protected:
  Scenario() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::temp_directory_path() /
              ("mergeguard-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
  }
  ~Scenario() override {
    StopGame();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }

  /// Builds the host and the application over the data folder and opens the first scene.
  void StartGame(GameCompositionOptions options = {}, int loadSteps = 0) {
    StopGame();
    HostOptions hostOptions;
    hostOptions.resources = std::make_shared<Resources>(resourcesDir);
    hostOptions.headless = true;
    hostOptions.clock = &clock;
    hostOptions.workers = 1;
    hostOptions.seed = 7;
    host = std::make_unique<Host>(hostOptions, std::make_unique<SdlHostBackend>());
    if (loadSteps > 0) host->Scenes().SetLoadSteps(loadSteps);
    GameApplicationOptions appOptions;
    appOptions.dataDir = dataDir;
    appOptions.buildGameScene = BuildGameScene;
    app = std::make_unique<GameApplication>(*host, appOptions);
    app->Start(MakeGameComposition(*app, *host, options));
  }
  /// Quits the way the player does, then tears everything down.
  void StopGame() {
    if (app) app->Shutdown();
    app.reset();
    host.reset();
  }

  void Frame(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    app->Frame();
  }
  bool RunUntilGameStarted(int frames = 600) {
    for (int i = 0; i < frames && !app->IsGameStarted(); ++i) Frame();
    return app->IsGameStarted();
  }

  /// The messages logged so far, in order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const LogRecord& record : log.Records()) messages.push_back(record.message);
    return messages;
  }

  std::filesystem::path dataDir;
  /// The designer data the next StartGame runs on (--resources).
  std::filesystem::path resourcesDir = MG_RESOURCES_DIR;
  TestClock clock;
  std::unique_ptr<Host> host;
  std::unique_ptr<GameApplication> app;
  LogCapture log;
};

}  // namespace mg::test
