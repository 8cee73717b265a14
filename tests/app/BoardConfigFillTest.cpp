// The board's configuration classes go through the start-up's filling: made once,
// bound, and filled from the packaged defaults when no remote value exists.
#include <filesystem>

#include <gtest/gtest.h>

#include "board/config/BoardConfigs.h"
#include "board/defenders/DefenderViewConfig.h"
#include "board/styles/LevelStyleOverrides.h"
#include "board/waves/AttackersSpawnerConfig.h"
#include "core/app/GameApplication.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/storage/MemoryFileStorage.h"
#include "services/config/RemoteConfiguration.h"
#include "PackagedResources.h"

namespace mg::test {
namespace {

TEST(BoardConfigFill, PackagedDefaultsFillEveryBoardKeyAtStart) {
  LogCapture log;
  RegisterBoardConfigs();
  HostOptions hostOptions;
  hostOptions.resources = PackagedResources();
  Host host(hostOptions, std::make_unique<SdlHostBackend>());
  MemoryFileStorage storage;
  GameApplicationOptions options;
  options.storage = &storage;
  GameApplication app(host, options);
  AppComposition composition = AppComposition::WithStandIns();
  RemoteConfigurationOptions remote;
  remote.workers = &host.Workers();
  remote.resources = host.ResourcesPtr();
  composition.bindRemoteConfiguration = RemoteConfigurationBinder(remote);
  app.Start(std::move(composition));
  for (int i = 0; i < 120 && !app.IsGameStarted(); ++i) app.Frame();
  ASSERT_TRUE(app.IsGameStarted());

  Injector& injector = *app.Context();
  auto view = injector.Get<DefenderViewConfig>();
  ASSERT_FALSE(view->Damage.Defenders.empty());
  for (std::size_t i = 1; i < view->Damage.Defenders.size(); ++i) {
    const auto& a = view->Damage.Defenders[i - 1];
    const auto& b = view->Damage.Defenders[i];
    EXPECT_LE(static_cast<double>(a.Damage) * a.Shots, static_cast<double>(b.Damage) * b.Shots)
        << "rows are sorted by damage times shots once filled";
  }
  EXPECT_FALSE(injector.Get<AttackersSpawnerConfig>()->PatternSwitchCfg.Sequences.empty());
  EXPECT_NE(injector.Get<LevelStyleOverrides>()->StyleIdAt(0), nullptr);
  EXPECT_EQ(log.CountAt(LogLevel::Exception), 0);
  app.Shutdown();
}

}  // namespace
}  // namespace mg::test
