#pragma once
#include "core/context/StartSignals.h"
#include "core/startup/SessionData.h"
#include "platform/signals/Command.h"

namespace mg {

/// Logs the kind of start and goes on with the usual one (the save decides the rest).
class ChooseStartUpTypeCommand : public Command {
  Inject<mg::SessionData> SessionData;
  Inject<mg::PerformUsualStartup> PerformUsualStartup;
  MG_INJECT(SessionData, PerformUsualStartup)

 public:
  void Execute() override;
};

}  // namespace mg
