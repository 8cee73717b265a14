/*
 * Builds the engine's parts around one backend and drives them frame by frame. Run repeats
 * RunFrame until a quit is requested or the frame count is reached. A frame moves from the clock
 * and input through timers, posted work, scene updates, routines and tweens to late updates, sound
 * and drawing, so later steps see what earlier ones changed. Scenes reach the parts as services
 * held by the scene manager, which is why replacing that manager means providing them again.
 */
#include "platform/host/Host.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/audio/SoundBank.h"
#include "platform/host/TerminationSignals.h"
#include "platform/log/Log.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/Resources.h"
#include "platform/time/RealClock.h"
#include "platform/time/SteppedClock.h"
#include "platform/world/WorldComponents.h"
#include "platform/world/WorldSystem.h"

namespace mg {
namespace {

constexpr double kTargetFrameSeconds = 1.0 / 60.0;

}  // namespace

// The order follows the dependencies: the clock comes before routines and timers, the scene
// manager before physics and UI, and the sound before ProvideSceneServices, which dereferences
// them.
Host::Host(const HostOptions& options, std::unique_ptr<IHostBackend> backend)
    : options_(options), resources_(options.resources), backend_(std::move(backend)) {
  if (!backend_) throw std::invalid_argument("a host needs a backend to draw, play and read the window with");
  if (!resources_) throw std::invalid_argument("a host needs the resources folder to read designer data from");
  // A clock from the options wins even in a headless run and is not owned here; ownClock_ then
  // stays empty.
  if (options_.clock) {
    clock_ = options_.clock;
  } else if (options_.headless) {
    // Time steps are fixed; the calendar starts at the real date, so a headless run's
    // saves and notifications carry today's dates.
    ownClock_ = std::make_unique<SteppedClock>(std::chrono::system_clock::now());
  } else {
    ownClock_ = std::make_unique<RealClock>();
  }
  if (!clock_) clock_ = ownClock_.get();
  random_ = options_.seed ? std::make_shared<RandomSource>(*options_.seed) : std::make_shared<RandomSource>();
  routines_ = std::make_unique<RoutineRunner>(*clock_);
  timers_ = std::make_unique<Timers>(*clock_);
  // Zero or a negative count becomes one worker. The clamp comes before the cast, which would turn
  // -1 into a huge size.
  workers_ = std::make_unique<ThreadPool>(static_cast<std::size_t>(std::max(1, options_.workers)), "worker");
  serial_ = std::make_unique<SerialQueue>("serial");
  scenes_ = std::make_unique<SceneManager>();
  RegisterPhysicsComponents();
  RegisterWorldComponents();
  physics_ = std::make_unique<Physics>(*scenes_);
  tweens_ = std::make_unique<TweenEngine>(*timers_, random_);
  ui_ = std::make_shared<UiSystem>(*scenes_);
  ui_->SetScreenSize(options_.size);
  gestures_.SetUiHitTester(ui_);

  renderer_ = backend_->OpenRenderer(options_);
  events_ = backend_->OpenEventPump(options_, input_);
  gestures_.SetScreenSize(options_.size.x, options_.size.y);
  InstallWorld(options_.size);
  // The world is drawn first, under every later pass and the UI; it follows the scene manager
  // that DestroyScenes makes anew.
  AddDrawPass(LifetimeWatch::Forever(), [this](Renderer& renderer) { WorldSystem::Of(*scenes_).Draw(renderer); });

  sounds_ = std::make_shared<SoundBank>(resources_);
  audio_ = backend_->OpenAudio(sounds_, options_.headless);
  ProvideSceneServices();
}

// Tears down in dependency order: the UI goes before the scene manager it was built on, the scenes
// before the audio and renderer they could use, and the backend after what it opened.
Host::~Host() {
  // Workers may still post back; finish them before the dispatcher goes.
  serial_->Shutdown();
  workers_->Shutdown();
  tweens_->KillAll();
  gestures_.SetUiHitTester(nullptr);
  ui_.reset();
  scenes_.reset();
  routines_->StopAll();
  audio_.reset();
  renderer_.reset();
  events_.reset();
  backend_.reset();
}

// Needed again for each new scene manager. DestroyScenes also replaces the physics and the UI, so
// the services must name the new objects.
void Host::ProvideSceneServices() {
  SceneManager& scenes = *scenes_;
  scenes.ProvideService(*this);
  scenes.ProvideService<IClock>(*clock_);
  scenes.ProvideService(dispatcher_);
  scenes.ProvideService(*routines_);
  scenes.ProvideService(*timers_);
  scenes.ProvideService(*workers_);
  scenes.ProvideService(*tweens_);
  scenes.ProvideService(*physics_);
  scenes.ProvideService(*ui_);
  scenes.ProvideService(input_);
  scenes.ProvideService(gestures_);
  scenes.ProvideService<IAudio>(*audio_);
  scenes.ProvideService<IRandomSource>(*random_);
  scenes.ProvideService(*resources_);
}

void Host::AddDrawPass(LifetimeWatch owner, std::function<void(Renderer&)> pass) {
  drawPasses_.push_back({std::move(owner), std::move(pass)});
}

void Host::RunFrame() {
  // A signal is logged once, as quitRequested_ is then set. The current frame still runs to its
  // end, and Run stops before the next.
  if (const int signal = TerminationSignals::Received(); signal != 0 && !quitRequested_) {
    LogInfoF("Quitting on {}", TerminationSignals::Name(signal));
    quitRequested_ = true;
  }
  clock_->BeginFrame();
  const double now = clock_->UnscaledTime();

  // Comes before Pump, which feeds this same input_; the pointer events are taken after both.
  input_.BeginUpdate();
  if (events_) {
    events_->Pump(now);
    if (events_->QuitRequested()) quitRequested_ = true;
    bool paused = false;
    if (events_->TakePauseChange(paused)) scenes_->ApplicationPause(paused);
    glm::ivec2 size;
    if (events_->TakeResized(size)) {
      gestures_.SetScreenSize(size.x, size.y);
      ui_->SetScreenSize(size);
      WorldSystem::Of(*scenes_).SetScreenSize(size);
    }
  }
  // The UI sees each touch first; the gestures then flag the ones that started over it.
  const std::vector<PointerEvent> pointers = input_.TakePointerEvents();
  ui_->ProcessPointerEvents(pointers);
  gestures_.Update(pointers, now);

  // Due timers first, so a wait that fired resumes from the queue in this same frame.
  timers_->Check();
  dispatcher_.RunPosted();

  scenes_->UpdatePass();
  dispatcher_.RunUpdate();

  routines_->RunRoutines();

  // Tweens run after updates and routines but before the late pass, so late updates follow this
  // frame's tween step.
  tweens_->Update(static_cast<float>(clock_->DeltaTime()), static_cast<float>(clock_->UnscaledDeltaTime()));

  scenes_->LateUpdatePass();
  dispatcher_.RunLateUpdate();

  // Sound follows unscaled time, so a changed time scale does not alter its step.
  audio_->Update(clock_->UnscaledDeltaTime());

  if (options_.drawFrames) DrawInto(*renderer_);

  scenes_->EndOfFrame();
  if (!options_.headless) PaceFrame();
}

// Shared by RunFrame and SaveScreenshot, so a screenshot runs the passes once more. Passes draw in
// the order they were added, and the UI goes on top.
void Host::DrawInto(Renderer& renderer) {
  renderer.BeginFrame();
  std::erase_if(drawPasses_, [](const Pass& p) { return !p.owner.Alive(); });
  for (std::size_t i = 0; i < drawPasses_.size(); ++i) {
    // A copy, because a pass may call AddDrawPass and make the vector reallocate. The size is read
    // anew each round, so a pass added that way draws in this same frame.
    Pass pass = drawPasses_[i];
    // Checked again because an earlier pass may have ended this owner since the sweep above.
    if (!pass.owner.Alive()) continue;
    try {
      pass.draw(renderer);
    } catch (...) {
      LogCurrentException("Draw pass");
    }
  }
  ui_->Draw(renderer);
  renderer.EndFrame();
}

void Host::PaceFrame() {
  // The window backend may already wait for vsync; this keeps a steady 60 updates a
  // second when it does not.
  using Clock = std::chrono::steady_clock;
  // Due times are seconds since the first call. If the work takes 5 ms after the last due time,
  // the next is 16.7 ms after it and the sleep about 11.7 ms. A frame 50 ms late does not sleep,
  // and the following ones run without sleeping until they catch up; past 250 ms the lag is
  // dropped.
  static const Clock::time_point start = Clock::now();
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  if (nextFrameDue_ == 0) nextFrameDue_ = elapsed;
  nextFrameDue_ += kTargetFrameSeconds;
  if (nextFrameDue_ > elapsed) {
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameDue_ - elapsed));
  } else if (elapsed - nextFrameDue_ > 0.25) {
    nextFrameDue_ = elapsed;  // fell far behind (a breakpoint, a slow load): do not race to catch up
  }
}

// Replaces the scene manager with an empty one. Tweens are killed and the UI and physics released
// first, since both were built on the old manager. The draw passes stay registered.
void Host::DestroyScenes() {
  tweens_->KillAll();
  gestures_.SetUiHitTester(nullptr);
  ui_.reset();
  physics_.reset();
  scenes_.reset();
  scenes_ = std::make_unique<SceneManager>();
  physics_ = std::make_unique<Physics>(*scenes_);
  ui_ = std::make_shared<UiSystem>(*scenes_);
  // A renderer that reports no width falls back to the configured size.
  ui_->SetScreenSize(renderer_->Size().x > 0 ? renderer_->Size() : options_.size);
  gestures_.SetUiHitTester(ui_);
  ProvideSceneServices();
  InstallWorld(renderer_->Size().x > 0 ? renderer_->Size() : options_.size);
}

void Host::InstallWorld(glm::ivec2 screen) {
  WorldSystem& world = WorldSystem::Of(*scenes_);
  world.SetClock(clock_);
  world.SetScreenSize(screen);
}

// Without a count it runs until a quit is requested. A count of zero or less, or a quit already
// requested, returns 0 without running a frame.
int64_t Host::Run(std::optional<int64_t> frames) {
  int64_t ran = 0;
  while (!quitRequested_ && (!frames || ran < *frames)) {
    RunFrame();
    ++ran;
  }
  return ran;
}

bool Host::SaveScreenshot(const std::string& path) {
  const glm::ivec2 size = renderer_->Size().x > 0 ? renderer_->Size() : options_.size;
  if (!backend_->WriteScreenshot(size, [this](Renderer& renderer) { DrawInto(renderer); }, path)) return false;
  LogInfoF("Screenshot written to {}", path);
  return true;
}

}  // namespace mg
