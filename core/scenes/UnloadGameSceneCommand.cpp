#include "core/scenes/UnloadGameSceneCommand.h"

#include <functional>
#include <string>

#include "core/scenes/SceneNames.h"

namespace mg {

namespace {
Routine UnloadScene(std::shared_ptr<Command> command, SceneManager* scenes, std::string scene,
                    std::function<void()> done) {
  auto unload = scenes->UnloadSceneAsync(scene);
  WaitUntil unloaded{[unload] { return unload->IsDone(); }};
  co_await unloaded;
  // A game scene that was not loaded is as good as unloaded: the sequence goes on.
  done();
}
}  // namespace

void UnloadGameSceneCommand::Execute() {
  Retain();
  Coroutiner->StartCoroutine(UnloadScene(shared_from_this(), Scenes.Pointer(), scenes::Game, [this] { Release(); }));
}

}  // namespace mg
