/*
 * Maps the class names of four endgame components to their types in the component registry. The
 * strings are the keys templates refer to, so renaming a class means keeping its string or
 * changing the templates too.
 */
#include "ui/endgame/EndgameWindows.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/endgame/EndlessModeFeatureUnlockedPopUp.h"
#include "ui/endgame/LastChanceWindow.h"
#include "ui/endgame/RestartEndlessModeWindow.h"
#include "ui/endgame/RestartGameWindow.h"

namespace mg {

void RegisterEndgameWindows() {
  ComponentRegistry::Register<LastChanceWindow>("LastChanceWindow");
  ComponentRegistry::Register<RestartEndlessModeWindow>("RestartEndlessModeWindow");
  ComponentRegistry::Register<RestartGameWindow>("RestartGameWindow");
  ComponentRegistry::Register<EndlessModeFeatureUnlockedPopUp>("EndlessModeFeatureUnlockedPopUp");
}

}  // namespace mg
