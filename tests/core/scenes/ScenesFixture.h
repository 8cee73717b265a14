#pragma once
// A headless host on a test clock with one empty scene, an injector that context
// views are filled from, and a coroutine provider on the host's routines.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/StepCoroutines.h"
#include "core/context/ContextView.h"
#include "core/context/ContextViews.h"
#include "core/context/ICoroutineProvider.h"
#include "core/scenes/LoadingStage.h"
#include "core/scenes/SplashScene.h"
#include "platform/di/Injector.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/signals/CommandBinder.h"
#include "platform/time/IClock.h"
#include "platform/time/TestClock.h"
#include "PackagedResources.h"

namespace mg::test {

class ScenesTest : public ::testing::Test {
 protected:
  ScenesTest() {
    HostOptions options;
    options.resources = PackagedResources();
    options.clock = &clock;
    options.workers = 1;
    host = std::make_unique<Host>(options, std::make_unique<SdlHostBackend>());
    RegisterSceneComponents();
    scene = &host->Scenes().CreateScene("Test");
    coroutines = std::make_shared<StepCoroutines>(host->Routines());
    injector.Bind<SceneManager>().ToValue(host->Scenes());
    injector.Bind<ICoroutineProvider>().ToValue(coroutines);
    injector.Bind<LoadingStageProgressChanged>().ToSingle();
    injector.Bind<IClock>().ToValue(clock);
  }
  ~ScenesTest() override {
    ContextViews::Of(host->Scenes()).SetInjector(nullptr);
    host->DestroyScenes();
  }

  void Frame(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    host->RunFrame();
  }
  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }
  /// Context views made from now on are filled at once.
  void MapContext() { ContextViews::Of(host->Scenes()).SetInjector(&injector); }

  LogCapture log;
  TestClock clock;
  std::unique_ptr<Host> host;
  Scene* scene = nullptr;
  Injector injector;
  CommandBinder binder{injector};
  std::shared_ptr<StepCoroutines> coroutines;
};

}  // namespace mg::test
