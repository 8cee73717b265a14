/*
 * Enters the tutorial window class in the component registry under its literal name.
 */
#include "ui/tutorial/TutorialWindows.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/tutorial/TutorialMediationWindow.h"

namespace mg {

void RegisterTutorialWindows() {
  ComponentRegistry::Register<TutorialMediationWindow>("TutorialMediationWindow");
}

}  // namespace mg
