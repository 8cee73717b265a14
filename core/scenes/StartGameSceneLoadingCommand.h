#pragma once
#include "core/scenes/SceneNames.h"
#include "core/scenes/SwitchSceneCommand.h"

namespace mg {

/// Starts loading the game scene without holding the sequence.
class StartGameSceneLoadingCommand : public SwitchSceneCommand {
 protected:
  const char* Scene() const override { return scenes::Game; }
};

}  // namespace mg
