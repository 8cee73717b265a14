#pragma once
#include "core/scenes/Splash.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/Command.h"

namespace mg {

/// Loads the splash scene as the only scene and holds its sequence for good.
class ShowSplashCommand : public Command {
  Inject<SceneManager> Scenes;
  Inject<mg::Splash> Splash;
  MG_INJECT(Scenes, Splash)

 public:
  void Execute() override;
};

}  // namespace mg
