#include "core/scenes/InitialSplash.h"

#include "core/scenes/SceneNames.h"
#include "platform/async/RoutineRunner.h"
#include "platform/scene/SceneManager.h"

namespace mg {

namespace {
Routine LoadLoader(SceneManager* scenes) {
  co_await NextUpdate{};
  auto load = scenes->LoadSceneAsync(scenes::Loader, LoadSceneMode::Additive);
  // A named awaiter: g++ 12 mishandles non-trivial temporaries inside co_await.
  WaitUntil loaded{[load] { return load->IsDone(); }};
  co_await loaded;
}
}  // namespace

void InitialSplash::Start() { host_.routines->Start(GetLifetime().Watch(), LoadLoader(&Manager())); }

}  // namespace mg
