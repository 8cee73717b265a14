#include "core/scenes/SceneCommands.h"

#include <exception>
#include <string>
#include <vector>

#include "core/scenes/SceneNames.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"

namespace mg {

namespace {
Routine SwitchScene(std::shared_ptr<Command> command, SceneManager* scenes, LoadingStageProgressChanged* progress,
                    std::string scene, std::function<void(bool)> finish) {
  std::vector<std::string> others;
  for (Scene* loaded : scenes->LoadedScenes()) {
    if (loaded->Name() != scenes::Loader && loaded->Name() != scenes::Splash) others.push_back(loaded->Name());
  }
  for (const std::string& name : others) {
    auto unload = scenes->UnloadSceneAsync(name);
    // A named awaiter: g++ 12 mishandles non-trivial temporaries inside co_await.
    WaitUntil unloaded{[unload] { return unload->IsDone(); }};
    co_await unloaded;
  }
  std::shared_ptr<AsyncOperation> load;
  try {
    load = scenes->LoadSceneAsync(scene, LoadSceneMode::Additive);
  } catch (const std::exception& error) {
    LogErrorF("Loading the scene '{}' failed: {}", scene, error.what());
    if (finish) finish(false);
    co_return;
  }
  while (!load->IsDone()) {
    progress->Dispatch(LoadingStageType::LoadingScene, static_cast<int>(load->Progress() * 100));
    co_await WaitSeconds{0.1};
  }
  if (load->Failed()) {
    LogErrorF("Loading the scene '{}' failed: {}", scene, load->Error());
    if (finish) finish(false);
    co_return;
  }
  progress->Dispatch(LoadingStageType::LoadingScene, 100);
  if (finish) finish(true);
}

Routine UnloadScene(std::shared_ptr<Command> command, SceneManager* scenes, std::string scene,
                    std::function<void()> done) {
  auto unload = scenes->UnloadSceneAsync(scene);
  WaitUntil unloaded{[unload] { return unload->IsDone(); }};
  co_await unloaded;
  // A game scene that was not loaded is as good as unloaded: the sequence goes on.
  done();
}
}  // namespace

void SwitchSceneCommand::Execute() {
  std::function<void(bool)> finish;
  if (BlockExecution()) {
    Retain();
    finish = [this](bool loaded) {
      if (loaded) {
        Release();
      } else {
        Fail();
      }
    };
  }
  Coroutiner->StartCoroutine(SwitchScene(shared_from_this(), Scenes.Pointer(), Progress.Pointer(), Scene(), finish));
}

const char* StartGameSceneLoadingCommand::Scene() const { return scenes::Game; }
const char* SwitchToGameCommand::Scene() const { return scenes::Game; }
const char* SwitchToMenuCommand::Scene() const { return scenes::Menu; }

void RemoveSplashCommand::Execute() {
  if (Scenes->GetSceneByName(scenes::Splash) != nullptr) Scenes->UnloadSceneAsync(scenes::Splash);
}

void ShowSplashCommand::Execute() {
  Retain();
  Scenes->LoadSceneAsync(scenes::Splash, LoadSceneMode::Single);
}

void UnloadGameSceneCommand::Execute() {
  Retain();
  Coroutiner->StartCoroutine(UnloadScene(shared_from_this(), Scenes.Pointer(), scenes::Game, [this] { Release(); }));
}

void InitSplashCommand::Execute() { Splash->Init(); }

void RemoveSplashQuicklyCommand::Execute() { Splash->Remove(Duration); }

void QuitCommand::Execute() {
  if (Host* host = Scenes->FindService<Host>()) {
    host->RequestQuit();
  } else {
    LogWarning("Quit was asked for with no host running");
  }
}

}  // namespace mg
