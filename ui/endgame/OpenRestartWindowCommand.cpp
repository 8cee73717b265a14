/*
 * Turns a level's result into options for the restart prompt and opens it on the Local root. The
 * level is stored one lower: 5 becomes 4.
 */
#include "ui/endgame/OpenRestartWindowCommand.h"

#include "ui/endgame/RestartGameWindow.h"

namespace mg {

void OpenRestartWindowCommand::Execute() {
  const LevelCompleteData& data = Arg<0>();
  auto options = std::make_shared<RestartGameWindowOptions>();
  options->progress = data.Progress();
  options->level = data.Level - 1;
  UiBuilder->CreateWindowWithOptions<RestartGameWindow>(options, UiRootType::Local);
}

}  // namespace mg
