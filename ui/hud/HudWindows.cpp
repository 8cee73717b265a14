/*
 * Maps name strings to the component classes of the run's screens in the global component
 * registry.
 */
#include "ui/hud/HudWindows.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/DailyChallengeGoalToSpriteAdapter.h"
#include "ui/hud/DailyChallengeHUDWindow.h"
#include "ui/hud/EndlessModeHUDWindow.h"
#include "ui/hud/GameHUD.h"
#include "ui/hud/LevelHUDWindow.h"

namespace mg {

// RunHudWindow is left out because its pure virtual methods keep it from being instantiated; its
// two derived HUDs are registered instead.
void RegisterHudWindows() {
  ComponentRegistry::Register<EndlessModeHUDWindow>("EndlessModeHUDWindow");
  ComponentRegistry::Register<DailyChallengeHUDWindow>("DailyChallengeHUDWindow");
  ComponentRegistry::Register<LevelHUDWindow>("LevelHUDWindow");
  ComponentRegistry::Register<GameHUD>("GameHUD");
  ComponentRegistry::Register<DailyChallengeGoalToSpriteAdapter>("DailyChallengeGoalToSpriteAdapter");
}

}  // namespace mg
