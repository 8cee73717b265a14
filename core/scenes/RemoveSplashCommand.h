#pragma once
#include "platform/scene/SceneManager.h"
#include "platform/signals/Command.h"

namespace mg {

/// Starts unloading the splash scene, without waiting for it.
class RemoveSplashCommand : public Command {
  Inject<SceneManager> Scenes;
  MG_INJECT(Scenes)

 public:
  void Execute() override;
};

}  // namespace mg
