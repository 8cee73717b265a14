#pragma once
// The base of the scene switches of the start-up and reload sequences.
#include "core/context/ICoroutineProvider.h"
#include "core/scenes/LoadingStage.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/IClock.h"
#include "platform/signals/Command.h"

namespace mg {

/// Unloads every scene but "Loader" and "Splash", one after another, then loads `Scene()`
/// additively, reporting the loading progress every 0.1 s and 100 at the end (at the next
/// update once the load is done, without waiting out the 0.1 s). A scene that
/// cannot be loaded is logged; a holding command then fails its sequence instead of
/// holding it for ever.
class SwitchSceneCommand : public Command {
  Inject<ICoroutineProvider> Coroutiner;
  Inject<SceneManager> Scenes;
  Inject<LoadingStageProgressChanged> Progress;
  Inject<IClock> Clock;
  MG_INJECT(Coroutiner, Scenes, Progress, Clock)

 public:
  void Execute() override;

 protected:
  virtual const char* Scene() const = 0;
  /// True: the sequence waits until the scene has loaded.
  virtual bool BlockExecution() const { return false; }
};

}  // namespace mg
