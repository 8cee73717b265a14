#pragma once
#include "core/scenes/SceneNames.h"
#include "core/scenes/SwitchSceneCommand.h"

namespace mg {

/// Switches to the menu scene and holds the sequence until it has loaded.
class SwitchToMenuCommand : public SwitchSceneCommand {
 protected:
  const char* Scene() const override { return scenes::Menu; }
  bool BlockExecution() const override { return true; }
};

}  // namespace mg
