#include "core/startup/GetOrCreateLocalDataCommand.h"

#include "core/startup/ProjectVersion.h"
#include "platform/random/Guid.h"

namespace mg {

void GetOrCreateLocalDataCommand::Execute() {
  if (Preferences->HasKey("local:guid")) {
    Data->LocalPlayerGuid = Preferences->GetString("local:guid");
  } else {
    Session->FirstLogin = true;
    Data->LocalPlayerGuid = Guid::NewGuid(*Random).ToString();
    Preferences->SetString("local:guid", Data->LocalPlayerGuid);
    Preferences->Save();
  }
  ProjectVersion::Prepare(*Preferences);
}

}  // namespace mg
