#include "app/Application.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "app/autoplay/AutoPlaySession.h"
#include "core/app/GameApplication.h"
#include "app/GameComposition.h"
#include "app/GameScene.h"
#include "app/ProcessStart.h"
#include "platform/host/Host.h"
#include "platform/host/TerminationSignals.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "platform/sdl/SdlHostBackend.h"

namespace mg {

int RunApplication(const AppOptions& options) {
  std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) {
    LogErrorF("Cannot use the data folder '{}': {}", dataDir, error.message());
    return 1;
  }

  TerminationSignals::Install();
  HostOptions hostOptions;
  hostOptions.headless = options.headless;
  // Nobody looks at a headless frame; --screenshot draws the one it writes.
  hostOptions.drawFrames = !options.headless;
  hostOptions.size = {options.windowWidth, options.windowHeight};
  hostOptions.resources = std::make_shared<Resources>(options.resourcesDir.empty() ? std::string(MG_RESOURCES_DIR)
                                                                                   : options.resourcesDir);
  hostOptions.seed = options.seed;
  // The harness names its seed in the summary, so a run without one is given one to replay.
  if (options.autoplay && !hostOptions.seed) hostOptions.seed = std::random_device{}();

  std::unique_ptr<Host> host;
  try {
    RenderSettings render;
    render.windowDrawing = options.windowDrawing;
    host = std::make_unique<Host>(hostOptions, std::make_unique<SdlHostBackend>(render));
  } catch (const std::exception& failure) {
    LogErrorF("The game cannot start: {}", failure.what());
    return 1;
  }

  GameApplicationOptions appOptions;
  appOptions.dataDir = dataDir;
  appOptions.buildGameScene = BuildGameScene;
  GameApplication app(*host, appOptions);

  GameCompositionOptions composition;
  composition.remoteConfigUrl = options.remoteConfigUrl;
  composition.lang = options.lang;
  app.Start(MakeGameComposition(app, *host, composition));

  std::optional<AutoPlaySession> autoplay;
  if (options.autoplay) autoplay.emplace(*hostOptions.seed, options.turns, ProcessStart());

  int64_t frame = 0;
  bool reported = false;
  while (!host->QuitRequested() && (!options.frames || frame < *options.frames) && !(autoplay && autoplay->Done())) {
    if (autoplay) autoplay->BeforeFrame(app, *host);
    app.Frame();
    ++frame;
    if (!reported && app.IsGameStarted()) {
      // The frame that ran GameStarted has been drawn and presented too: the player can play.
      reported = true;
      LogInfoF("GameStarted after {} updates, {:.1f} ms from process start", frame, MillisecondsSinceProcessStart());
      if (!options.headless) LogInfoF("First interactive frame presented {:.1f} ms from process start", MillisecondsSinceProcessStart());
    }
  }
  const bool screenshotOk = options.screenshot.empty() || host->SaveScreenshot(options.screenshot);
  if (autoplay) {
    // The one line on standard output; the log goes to standard error.
    std::puts(autoplay->Summary(app, frame).c_str());
    std::fflush(stdout);
    LogInfo(autoplay->Figures());
  }
  app.Shutdown();
  LogInfoF("Stopped after {} updates", frame);
  return screenshotOk ? 0 : 1;
}

}  // namespace mg
