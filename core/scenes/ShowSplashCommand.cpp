#include "core/scenes/ShowSplashCommand.h"

#include "core/scenes/SceneNames.h"

namespace mg {

void ShowSplashCommand::Execute() {
  Retain();
  Scenes->LoadSceneAsync(scenes::Splash, LoadSceneMode::Single);
}

}  // namespace mg
