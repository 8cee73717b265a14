/*
 * Hands the signal's argument to the window as its options, on the Local root.
 */
#include "ui/endgame/RestartEndlessModeWindowOpenCommand.h"

#include "ui/endgame/RestartEndlessModeWindow.h"

namespace mg {

void RestartEndlessModeWindowOpenCommand::Execute() {
  UiBuilder->CreateWindowWithOptions<RestartEndlessModeWindow>(Arg<0>(), UiRootType::Local);
}

}  // namespace mg
