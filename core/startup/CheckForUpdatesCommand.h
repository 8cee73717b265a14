#pragma once
#include "core/startup/UpdateChecker.h"
#include "core/settings/DebugSettings.h"
#include "core/windows/UiBuilder.h"
#include "platform/signals/Command.h"

namespace mg {

/// Holds its sequence while the update check runs. When a newer version is out it opens
/// UpdateAvailableWindow on the Global root and keeps holding, so nothing after it runs;
/// otherwise it releases. Skipped entirely when the debug settings set SkipVersionCheck.
class CheckForUpdatesCommand : public Command {
  Inject<UpdateChecker> Checker;
  Inject<UiBuilder> Builder;
  Inject<DebugSettings> Settings;
  MG_INJECT(Checker, Builder, Settings)

 public:
  void Execute() override;
};

}  // namespace mg
