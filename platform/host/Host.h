#pragma once
// The engine host: owns the per-process services (clock, dispatcher, routines,
// timers, workers, scenes, input, audio, renderer) and runs one frame at a time in
// a fixed order:
//   input (the UI's pointer events, then gestures), due timers (delayed calls among them)
//   and then posted main-thread work, component updates and then the dispatcher's update
//   actions (the root's among them) and queue, routines, tweens, late updates and the
//   dispatcher's late actions, audio, drawing, end of frame (deferred destruction,
//   scene-load steps). Everything that runs later goes through these: the dispatcher,
//   the routines and the timers.
// Headless hosts run on the stepped clock, so a whole run plays as fast as the
// machine allows and repeats exactly. Scene objects reach these services through
// their scene manager (SceneManager::FindService()), never through a global.
// What the machine provides (the window or the headless target, its events, the sound
// device, screenshots) comes from the backend the composition hands in.
// Errors: construction throws std::invalid_argument without a backend and std::runtime_error when a
// window cannot be opened; a frame's own faults are logged by the module that met them; Screenshot
// returns false.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/ThreadPool.h"
#include "platform/async/Timers.h"
#include "platform/audio/IAudio.h"
#include "platform/host/HostOptions.h"
#include "platform/host/IEventPump.h"
#include "platform/host/IHostBackend.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/Input.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/random/IRandomSource.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/Physics.h"
#include "platform/time/IClock.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/UiSystem.h"

namespace mg {

class Resources;
class SoundBank;

class Host {
 public:
  /// Builds every service over `backend` (not null), which draws, plays and reads the window;
  /// throws with a clear message when a window cannot be opened.
  Host(const HostOptions& options, std::unique_ptr<IHostBackend> backend);
  /// Waits for the workers' jobs (they may post back), then destroys the scenes before the
  /// routines, audio and renderer they may still use from OnDestroy.
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// Runs one frame.
  void RunFrame();
  /// Runs frames until a quit is requested or `frames` frames have run; returns how many ran.
  int64_t Run(std::optional<int64_t> frames);
  /// While starting (the application's start, until its game has started), and whenever a scene
  /// operation is queued, frames run back to back: a windowed host otherwise holds each frame to
  /// a 60th of a second, and no load should wait for that. Headless hosts never wait.
  void SetStarting(bool starting) { starting_ = starting; }
  bool Starting() const { return starting_; }
  /// Asks the loop to stop after the current frame.
  void RequestQuit() { quitRequested_ = true; }
  /// True once RequestQuit or a quit event (window close, SIGINT, SIGTERM) arrived.
  bool QuitRequested() const { return quitRequested_; }

  /// Adds a drawing pass called every frame, in the order added, while `owner` lives;
  /// the UI is drawn after every pass, above the board.
  void AddDrawPass(LifetimeWatch owner, std::function<void(Renderer&)> pass);
  /// Destroys every scene object now (the application's teardown) and leaves empty scenes.
  void DestroyScenes();
  /// Draws the current state into an offscreen frame and writes it as a PNG; false on failure.
  bool SaveScreenshot(const std::string& path);

  /// The host's services, owned by it and alive until it is destroyed; main thread only except
  /// Workers() and SerialWorker(), which take posts from any thread. Objects reach them through
  /// their scene manager's services or injection, never by keeping the host.
  const HostOptions& Options() const { return options_; }
  IClock& Clock() { return *clock_; }
  MainThreadDispatcher& Dispatcher() { return dispatcher_; }
  RoutineRunner& Routines() { return *routines_; }
  Timers& GetTimers() { return *timers_; }
  ThreadPool& Workers() { return *workers_; }
  SerialQueue& SerialWorker() { return *serial_; }
  SceneManager& Scenes() { return *scenes_; }
  Physics& GetPhysics() { return *physics_; }
  TweenEngine& Tweens() { return *tweens_; }
  UiSystem& Ui() { return *ui_; }
  Input& GetInput() { return input_; }
  GestureRecognizer& Gestures() { return gestures_; }
  IAudio& Audio() { return *audio_; }
  Renderer& GetRenderer() { return *renderer_; }
  IRandomSource& Random() { return *random_; }
  /// The designer data every reader goes through; also served by the scene manager.
  Resources& GetResources() { return *resources_; }
  std::shared_ptr<Resources> ResourcesPtr() const { return resources_; }
  std::shared_ptr<IRandomSource> RandomPtr() const { return random_; }

 private:
  struct Pass {
    LifetimeWatch owner;
    std::function<void(Renderer&)> draw;
  };
  /// Hands the scene manager the services its objects reach through it.
  void ProvideSceneServices();
  void DrawInto(Renderer& renderer);
  void PaceFrame();
  /// Gives the current scene manager's world the clock and the screen size.
  void InstallWorld(glm::ivec2 screen);

  HostOptions options_;
  std::shared_ptr<Resources> resources_;
  MainThreadDispatcher dispatcher_;
  std::unique_ptr<IClock> ownClock_;
  IClock* clock_ = nullptr;
  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<Timers> timers_;
  std::unique_ptr<ThreadPool> workers_;
  std::unique_ptr<SerialQueue> serial_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<TweenEngine> tweens_;
  std::shared_ptr<UiSystem> ui_;
  Input input_;
  GestureRecognizer gestures_;
  std::unique_ptr<IHostBackend> backend_;  // outlives what it opened: declared before them
  std::shared_ptr<SoundBank> sounds_;
  std::unique_ptr<IAudio> audio_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<IEventPump> events_;
  std::shared_ptr<IRandomSource> random_;
  std::vector<Pass> drawPasses_;
  bool quitRequested_ = false;
  bool starting_ = false;
  bool paceNext_ = false;
  double nextFrameDue_ = 0;
};

}  // namespace mg
