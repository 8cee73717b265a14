// What a start writes to the data folder: every atomic replacement waits for the disk twice, and
// the player waits for the start, so the saves asked for within one start-up update are one write,
// on the disk when that update ends.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameComposition.h"
#include "app/GameScene.h"
#include "core/app/GameApplication.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/storage/MemoryFileStorage.h"
#include "PackagedResources.h"

namespace mg::test {
namespace {

TEST(StartUpWrites, EachStartWritesTheRemindersOnceAndTheyAreOnTheDiskWhenTheGameHasStarted) {
  LogCapture log;
  MemoryFileStorage storage;
  // A first start registers the channel and schedules three reminders; a usual one moves them.
  for (const char* start : {"first", "usual"}) {
    SCOPED_TRACE(start);
    HostOptions hostOptions;
    hostOptions.resources = PackagedResources();
    Host host(hostOptions, std::make_unique<SdlHostBackend>());
    GameApplicationOptions options;
    options.storage = &storage;
    options.buildGameScene = BuildGameScene;
    GameApplication app(host, options);
    app.Start(MakeGameComposition(app, host, {}));
    const std::size_t before = storage.Operations().size();
    for (int i = 0; i < 120 && !app.IsGameStarted(); ++i) app.Frame();
    ASSERT_TRUE(app.IsGameStarted());

    const std::vector<std::string> operations = storage.Operations();
    EXPECT_EQ(std::count(operations.begin() + static_cast<std::ptrdiff_t>(before), operations.end(),
                         std::string("Write notifications.json.tmp")),
              1);
    const auto afterPowerCut = storage.Restart(CrashKind::PowerLoss);
    ASSERT_TRUE(afterPowerCut->Exists("notifications.json"));
    EXPECT_EQ(nlohmann::json::parse(afterPowerCut->ReadText("notifications.json"))["Pending"].size(), 3u);
    app.Shutdown();
  }
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

}  // namespace
}  // namespace mg::test
