#include "core/startup/ChooseStartUpTypeCommand.h"

#include "platform/log/Log.h"

namespace mg {

void ChooseStartUpTypeCommand::Execute() {
  LogInfo(SessionData->FirstLogin ? "Performing first startup" : "Performing usual startup");
  PerformUsualStartup->Dispatch();
}

}  // namespace mg
