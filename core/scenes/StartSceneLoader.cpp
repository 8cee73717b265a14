#include "core/scenes/StartSceneLoader.h"

#include "core/context/AppRoot.h"
#include "core/scenes/SceneNames.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace mg {

void StartSceneLoader::Awake() {
  if (AppRoot::Inited()) return;
  // The text names the old first scene; what it loads is the splash, which starts everything.
  LogWarning("AppRoot has not initialized yet, loading Loader");
  Manager().LoadSceneAsync(scenes::Splash, LoadSceneMode::Single);
}

}  // namespace mg
