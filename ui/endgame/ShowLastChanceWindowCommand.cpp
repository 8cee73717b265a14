/*
 * Creates the window without options; the player's answer comes later as a signal.
 */
#include "ui/endgame/ShowLastChanceWindowCommand.h"

#include "ui/endgame/LastChanceWindow.h"

namespace mg {

void ShowLastChanceWindowCommand::Execute() { UiBuilder->CreateWindow<LastChanceWindow>(UiRootType::Local); }

}  // namespace mg
