#pragma once
// Opens the level restart prompt with a level's result. Carried for the levels; no signal
// is bound to it.
#include "core/windows/UiBuilder.h"
#include "modes/stages/LevelCompleteData.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class OpenRestartWindowCommand : public CommandWith<LevelCompleteData> {
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT(UiBuilder)

 public:
  /// Never holds.
  void Execute() override;
};

}  // namespace mg
