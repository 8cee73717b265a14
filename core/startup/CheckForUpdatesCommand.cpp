#include "core/startup/CheckForUpdatesCommand.h"

#include "core/windows/UpdateAvailableWindow.h"

namespace mg {

void CheckForUpdatesCommand::Execute() {
  if (Settings->SkipVersionCheck()) return;
  Retain();
  Checker->CheckForUpdates([self = shared_from_this(), this] {
    if (Checker->UpdateAvailable) {
      Builder->CreateWindow<UpdateAvailableWindow>(UiRootType::Global);
      return;
    }
    Release();
  });
}

}  // namespace mg
