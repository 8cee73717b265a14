#pragma once
#include "core/context/ICoroutineProvider.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/Command.h"

namespace mg {

/// Holds the sequence until the game scene is unloaded.
class UnloadGameSceneCommand : public Command {
  Inject<ICoroutineProvider> Coroutiner;
  Inject<SceneManager> Scenes;
  MG_INJECT(Coroutiner, Scenes)

 public:
  void Execute() override;
};

}  // namespace mg
