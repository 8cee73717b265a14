#pragma once
// The scene switches of the start-up and reload sequences, the splash commands and quitting.
#include "core/windows/QuitFromApp.h"
#include "core/context/ICoroutineProvider.h"
#include "core/scenes/LoadingStage.h"
#include "core/scenes/Splash.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/Command.h"
#include "platform/signals/Signal.h"

namespace mg {

/// Unloads every scene but "Loader" and "Splash", one after another, then loads `Scene()`
/// additively, reporting the loading progress every 0.1 s and 100 at the end. A scene that
/// cannot be loaded is logged; a holding command then fails its sequence instead of
/// holding it for ever.
class SwitchSceneCommand : public Command {
  Inject<ICoroutineProvider> Coroutiner;
  Inject<SceneManager> Scenes;
  Inject<LoadingStageProgressChanged> Progress;
  MG_INJECT(Coroutiner, Scenes, Progress)

 public:
  void Execute() override;

 protected:
  virtual const char* Scene() const = 0;
  /// True: the sequence waits until the scene has loaded.
  virtual bool BlockExecution() const { return false; }
};

/// Starts loading the game scene without holding the sequence.
class StartGameSceneLoadingCommand : public SwitchSceneCommand {
 protected:
  const char* Scene() const override;
};

/// Switches to the game scene and holds the sequence until it has loaded.
class SwitchToGameCommand : public SwitchSceneCommand {
 protected:
  const char* Scene() const override;
  bool BlockExecution() const override { return true; }
};

/// Switches to the menu scene and holds the sequence until it has loaded.
class SwitchToMenuCommand : public SwitchSceneCommand {
 protected:
  const char* Scene() const override;
  bool BlockExecution() const override { return true; }
};

/// Starts unloading the splash scene, without waiting for it.
class RemoveSplashCommand : public Command {
  Inject<SceneManager> Scenes;
  MG_INJECT(Scenes)

 public:
  void Execute() override;
};

/// Loads the splash scene as the only scene and holds its sequence for good.
class ShowSplashCommand : public Command {
  Inject<SceneManager> Scenes;
  Inject<mg::Splash> Splash;
  MG_INJECT(Scenes, Splash)

 public:
  void Execute() override;
};

/// Holds the sequence until the game scene is unloaded.
class UnloadGameSceneCommand : public Command {
  Inject<ICoroutineProvider> Coroutiner;
  Inject<SceneManager> Scenes;
  MG_INJECT(Coroutiner, Scenes)

 public:
  void Execute() override;
};

/// Finds and initialises the splash view.
class InitSplashCommand : public Command {
  Inject<mg::Splash> Splash;
  MG_INJECT(Splash)

 public:
  void Execute() override;
};

/// Fades the splash out in 0.8 s.
class RemoveSplashQuicklyCommand : public Command {
  Inject<mg::Splash> Splash;
  MG_INJECT(Splash)

 public:
  static constexpr float Duration = 0.8f;
  void Execute() override;
};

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
