#pragma once
#include "core/scenes/SceneNames.h"
#include "core/scenes/SwitchSceneCommand.h"

namespace mg {

/// Switches to the game scene and holds the sequence until it has loaded.
class SwitchToGameCommand : public SwitchSceneCommand {
 protected:
  const char* Scene() const override { return scenes::Game; }
  bool BlockExecution() const override { return true; }
};

}  // namespace mg
