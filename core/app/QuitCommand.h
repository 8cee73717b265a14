#pragma once
#include "core/windows/QuitFromApp.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/Command.h"

namespace mg {

/// Asks the host to quit, whatever the reason.
class QuitCommand : public SignalCommand<QuitFromApp> {
  Inject<SceneManager> Scenes;
  MG_INJECT(Scenes)

 public:
  void Execute() override;
  /// The payload: true when a critical error asked for the quit.
  bool CriticalError() const { return Arg<0>(); }
};

}  // namespace mg
