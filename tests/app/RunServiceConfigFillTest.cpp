// The boss reward, head-start and connection-check configurations go through the start-up's
// filling from their packaged defaults, with values a run can use.
#include <memory>

#include <gtest/gtest.h>

#include "core/app/GameApplication.h"
#include "modes/RunServiceConfigs.h"
#include "modes/boss/InGameRewardsConfig.h"
#include "modes/connection/CheckConnectionConfig.h"
#include "modes/headstart/HeadstartConfig.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/storage/MemoryFileStorage.h"
#include "services/config/RemoteConfiguration.h"
#include "PackagedResources.h"

namespace mg::test {
namespace {

TEST(RunServiceConfigFill, PackagedDefaultsFillTheBossRewardHeadStartAndConnectionCheck) {
  LogCapture log;
  RegisterRunServiceConfigs();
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
  const BossDefeatedRewardsConfig& boss = injector.Get<InGameRewardsConfig>()->BossDefeatedRewards;
  EXPECT_TRUE(boss.Enabled);
  EXPECT_GT(boss.reward, 0);
  EXPECT_GT(boss.adMultiplier, 1);
  EXPECT_GE(injector.Get<HeadstartConfig>()->fg.Milestones.size(), 3u);
  const CheckConnectionConfigData& check = injector.Get<CheckConnectionConfig>()->Data;
  EXPECT_TRUE(check.ShouldCheckConnection);
  EXPECT_GT(check.CheckConnectionInWave, 1) << "a run checks now and then, not every wave";
  EXPECT_EQ(log.CountAt(LogLevel::Exception), 0);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  app.Shutdown();
}

}  // namespace
}  // namespace mg::test
