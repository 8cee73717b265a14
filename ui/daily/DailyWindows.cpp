/*
 * Links the name that window templates use to the class created for it.
 */
#include "ui/daily/DailyWindows.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/daily/RestartDailyChallengeWindow.h"

namespace mg {

void RegisterDailyWindows() {
  ComponentRegistry::Register<RestartDailyChallengeWindow>("RestartDailyChallengeWindow");
}

}  // namespace mg
