#include "core/app/GameApplication.h"

#include "core/app/ApplicationQuitting.h"
#include "core/async/AsyncTools.h"
#include "core/context/AppRoot.h"
#include "core/context/PauseTracker.h"
#ifndef NDEBUG
#include "core/installers/HotKeysListener.h"
#endif
#include "core/logic/GameSceneChecker.h"
#include "core/logic/LogicSignals.h"
#include "core/scenes/InitialSplash.h"
#include "core/scenes/SceneNames.h"
#include "core/scenes/SplashScene.h"
#include "core/scenes/StartSceneLoader.h"
#include "platform/signals/ScopedConnection.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "platform/storage/DiskFileStorage.h"
#include "platform/storage/PreferencesStore.h"

namespace mg {

namespace {
// A start takes a handful of updates. One still going after this many waits on something
// slower (a configuration fetch, a fault that keeps GameStarted from coming), and its frames
// go back to the usual pace instead of spinning.
constexpr std::int64_t kUnpacedStartUpdates = 120;
}  // namespace

struct GameApplication::Owned {
  explicit Owned(Host& host) : nextFrame(host.Routines()) {}
  std::unique_ptr<DiskFileStorage> storage;
  std::unique_ptr<PreferencesStore> preferences;
  NextFrameHelper nextFrame;
  ScopedConnection gameStarted;
  std::function<std::shared_ptr<void>()> holdStartUpdateWrites;
};

GameApplication::GameApplication(Host& host, GameApplicationOptions options)
    : host_(host), options_(std::move(options)), owned_(std::make_unique<Owned>(host)) {
  AppRoot::ResetProcessState();
  IFileStorage* storage = options_.storage;
  if (storage == nullptr) {
    owned_->storage = std::make_unique<DiskFileStorage>(options_.dataDir);
    storage = owned_->storage.get();
  }
  owned_->preferences = std::make_unique<PreferencesStore>(*storage);
  services_ = HostServices{&host.Clock(),   &host.Dispatcher(), &host.Routines(),          &host.GetTimers(),
                           &host.Workers(), &host.Scenes(),     storage,                    owned_->preferences.get(),
                           &host.Random(),  &host,              &host.GetResources()};
  AsyncTools::Start({host.Dispatcher(), host.Workers(), host.GetTimers(), owned_->nextFrame, host.Clock()});
}

GameApplication::~GameApplication() { Shutdown(); }

void GameApplication::Start(AppComposition composition) {
  owned_->holdStartUpdateWrites = composition.holdStartUpdateWrites;
  HostServices services = services_;
  SceneManager& scenes = host_.Scenes();
  scenes.RegisterScene(scenes::Splash, [services](Scene& scene) { BuildSplashScene(scene, services); });
  auto shared = std::make_shared<AppComposition>(std::move(composition));
  scenes.RegisterScene(scenes::Loader, [services, shared](Scene& scene) {
    GameObject& root = scene.CreateGameObject("AppRoot");
    root.AddComponent<AppRoot>(services, *shared);
    root.AddComponent<PauseTracker>();
#ifndef NDEBUG
    root.AddComponent<HotKeysListener>();
#endif
  });
  auto buildGame = options_.buildGameScene;
  scenes.RegisterScene(scenes::Game, [buildGame](Scene& scene) {
    GameObject& checker = scene.CreateGameObject("GameSceneChecker");
    checker.AddComponent<StartSceneLoader>();
    checker.AddComponent<GameSceneChecker>();
    if (buildGame) buildGame(scene);
  });
  scenes.LoadScene(scenes::Splash, LoadSceneMode::Single);
  // The first scene is there before the first frame (which would otherwise show nothing and
  // only build it): the queue holds just this load, and a scene step runs it now.
  scenes.EndOfFrame();
  // Until the game has started every frame runs as soon as the last one ends.
  host_.SetStarting(true);
}

void GameApplication::OnGameStarted() {
  gameStarted_ = true;
  host_.SetStarting(false);
}

AppRoot* GameApplication::Root() const { return host_.Scenes().FindFirstObjectOfType<AppRoot>(); }

Injector* GameApplication::Context() const {
  AppRoot* root = Root();
  return root && root->Context() ? &root->Context()->InjectionBinder() : nullptr;
}

std::int64_t GameApplication::FrameCount() const { return host_.Clock().FrameCount(); }

void GameApplication::Frame() {
  if (host_.Starting()) {
    // The start-up commands save the preferences several times within one update: one write;
    // the same for the modules' stores the composition holds back.
    PreferencesStore::SaveBatch batch(*owned_->preferences);
    const std::shared_ptr<void> held = owned_->holdStartUpdateWrites ? owned_->holdStartUpdateWrites() : nullptr;
    host_.RunFrame();
  } else {
    host_.RunFrame();
  }
  if (host_.Starting() && FrameCount() >= kUnpacedStartUpdates) host_.SetStarting(false);
  if (!listening_) {
    if (Injector* injector = Context()) {
      if (auto started = injector->TryGet<GameStarted>()) {
        owned_->gameStarted = started->Connect(*this, &GameApplication::OnGameStarted);
        listening_ = true;
      }
    }
  }
}

void GameApplication::AnnounceQuit() {
  Injector* context = Context();
  if (context == nullptr) return;
  auto quitting = context->TryGet<ApplicationQuitting>();
  if (!quitting) return;
  try {
    quitting->Dispatch();
  } catch (...) {
    // The rest of the teardown must still run.
    LogCurrentException("finishing work at quit");
  }
}

void GameApplication::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  host_.SetStarting(false);
  host_.Scenes().ApplicationQuit();
  AnnounceQuit();
  // Workers may still be finishing a fetch whose completion touches the context.
  host_.SerialWorker().Shutdown();
  host_.Workers().Shutdown();
  owned_->preferences->Save();
  // The context lives in the scenes and holds our storage and preferences: it goes first.
  host_.DestroyScenes();
  host_.Routines().StopAll();
  if (AsyncTools::MainThreadContext() == host_.Dispatcher().Target()) AsyncTools::Stop();
  AppRoot::ResetProcessState();
}

}  // namespace mg
