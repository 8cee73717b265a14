#include "core/scenes/SwitchSceneCommand.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/scenes/SceneNames.h"
#include "platform/log/Log.h"

namespace mg {

namespace {
Routine SwitchScene(std::shared_ptr<Command> command, SceneManager* scenes, LoadingStageProgressChanged* progress,
                    const IClock* clock, std::string scene, std::function<void(bool)> finish) {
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
    // The report repeats every 0.1 s of game time while the load runs; a load that ends
    // sooner is reported done at the next update instead of at the end of the 0.1 s.
    const double due = clock->Time() + 0.1;
    WaitUntil reported{[load, clock, due] { return load->IsDone() || clock->Time() >= due; }};
    co_await reported;
  }
  if (load->Failed()) {
    LogErrorF("Loading the scene '{}' failed: {}", scene, load->Error());
    if (finish) finish(false);
    co_return;
  }
  progress->Dispatch(LoadingStageType::LoadingScene, 100);
  if (finish) finish(true);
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
  Coroutiner->StartCoroutine(SwitchScene(shared_from_this(), Scenes.Pointer(), Progress.Pointer(), Clock.Pointer(), Scene(), finish));
}

}  // namespace mg
