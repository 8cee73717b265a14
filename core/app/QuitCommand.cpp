#include "core/app/QuitCommand.h"

#include "platform/host/Host.h"
#include "platform/log/Log.h"

namespace mg {

void QuitCommand::Execute() {
  if (Host* host = Scenes->FindService<Host>()) {
    host->RequestQuit();
  } else {
    LogWarning("Quit was asked for with no host running");
  }
}

}  // namespace mg
