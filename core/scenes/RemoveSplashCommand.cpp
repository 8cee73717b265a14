#include "core/scenes/RemoveSplashCommand.h"

#include "core/scenes/SceneNames.h"

namespace mg {

void RemoveSplashCommand::Execute() {
  if (Scenes->GetSceneByName(scenes::Splash) != nullptr) Scenes->UnloadSceneAsync(scenes::Splash);
}

}  // namespace mg
