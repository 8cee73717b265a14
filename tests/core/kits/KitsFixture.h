/*
 * Sets up what the kit tests share: the constructor builds the host, creates the scene with a root
 * object that outlives scene changes, and fills the injector. A derived fixture adds its own
 * bindings, calls MapContext and only then creates the views that need them, because the call acts
 * on views made after it. Frame moves the clock before running the host, so a test decides exactly
 * how much time the frame sees.
 */
#pragma once
// A headless host on a test clock with one scene, the real root dispatcher (routines and
// update actions) and an injector holding what the kits are made with.
#include <gtest/gtest.h>

#include <memory>

#include "core/context/ContextView.h"
#include "core/context/ContextViews.h"
#include "core/context/CoroutinerContextView.h"
#include "core/logic/LogicSignals.h"
#include "platform/di/Injector.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/time/TestClock.h"
#include "tests/support/PackagedResources.h"

namespace mg::test {

class KitsTest : public ::testing::Test {
 protected:
  KitsTest() {
    HostOptions options;
    options.resources = PackagedResources();
    options.clock = &clock;
    host = std::make_unique<Host>(options, std::make_unique<SdlHostBackend>());
    host->Scenes().CreateScene("Kits");
    rootObject = &host->Scenes().CreateGameObject("AppRoot");
    host->Scenes().DontDestroyOnLoad(*rootObject);
    root = &rootObject->AddComponent<CoroutinerContextView>(host->Routines(), host->Dispatcher());
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<ICoroutineProvider>().ToValue(static_cast<ICoroutineProvider&>(*root));
    injector.Bind<IClock>().ToValue(static_cast<IClock&>(clock));
    injector.Bind<SceneManager>().ToValue(host->Scenes());
    injector.Bind<Resources>().ToValue(host->GetResources());
    injector.Bind<PreferencesStore>().ToValue(preferences);
    injector.Bind<GameStarted>().ToSingle();
    injector.Bind<GameIsReloading>().ToSingle();
  }
  // Members die in reverse order, so the injector and the preferences would be gone before the
  // host. Detaching the injector and destroying the scenes here ends the components while those
  // members still exist.
  ~KitsTest() override {
    ContextViews::Of(host->Scenes()).SetInjector(nullptr);
    host->DestroyScenes();
  }

  void Frame(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    host->RunFrame();
  }
  /// Context views made from now on are filled at once.
  void MapContext() { ContextViews::Of(host->Scenes()).SetInjector(&injector); }

  LogCapture log;
  // Stays above host, which is given a pointer to it, so that the clock outlives the host.
  TestClock clock;
  std::unique_ptr<Host> host;
  GameObject* rootObject = nullptr;
  CoroutinerContextView* root = nullptr;
  MemoryFileStorage storage;
  PreferencesStore preferences{storage};
  Injector injector;
};

}  // namespace mg::test
