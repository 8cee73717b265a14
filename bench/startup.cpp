// Time from nothing to GameStarted with the packaged configuration only: the whole start
// (scenes, context, installers, configuration, game-scene sequence) on the stepped clock.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/app/GameApplication.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlHostBackend.h"
#include "services/config/RemoteConfiguration.h"
#include "platform/scene/Resources.h"

namespace {

void BM_StartToGameStarted(benchmark::State& state) {
  mg::SetLogToStderr(false);
  auto folder = std::filesystem::temp_directory_path() / "mg-bench-startup";
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    mg::HostOptions hostOptions;
    hostOptions.resources = std::make_shared<mg::Resources>(MG_RESOURCES_DIR);
    mg::Host host(hostOptions, std::make_unique<mg::SdlHostBackend>());
    mg::GameApplicationOptions options;
    options.dataDir = folder;
    mg::GameApplication app(host, options);
    mg::AppComposition composition = mg::AppComposition::WithStandIns();
    mg::RemoteConfigurationOptions remote;
    remote.workers = app.Services().workers;
    remote.resources = host.ResourcesPtr();
    composition.bindRemoteConfiguration = mg::RemoteConfigurationBinder(remote);
    app.Start(std::move(composition));
    int frames = 0;
    while (!app.IsGameStarted() && frames < 600) {
      app.Frame();
      ++frames;
    }
    if (!app.IsGameStarted()) state.SkipWithError("the game did not start");
    state.counters["frames"] = frames;
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartToGameStarted)->Unit(benchmark::kMillisecond);

}  // namespace
