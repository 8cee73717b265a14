#pragma once
// The state behind a tween handle: settings, timeline and callbacks. Game code uses
// Tween, Sequence and TweenEngine; this is their shared machinery.
// Errors: none thrown; a callback's exception is logged and survived.
#include <functional>
#include <memory>
#include <string>

#include "platform/lifetime/Lifetime.h"
#include "platform/reflect/EnumNames.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace mg {

/// What a tween does after each pass: start over, play back the other way, or
/// start over from where it ended (each pass adds the same change again).
enum class LoopType { Restart, Yoyo, Incremental };

/// The names designer data gives the loop kinds.
constexpr auto DescribeEnum(LoopType) {
  using enum LoopType;
  return mg::EnumNames<LoopType>({{Restart, "Restart"}, {Yoyo, "Yoyo"}, {Incremental, "Incremental"}});
}

namespace detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  /// Held by shared_ptr (Tween handles, sequences, the engine); not copyable.
  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings.
  double delay = 0;
  double duration = 0;
  double speed = 0;  // units per second when speed-based; duration follows at start
  int loops = 1;     // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  std::shared_ptr<const AnimationCurve> curve;
  bool ignoreTimeScale = false;
  bool relative = false;
  bool speedBased = false;
  const void* targetKey = nullptr;
  LifetimeWatch targetWatch;
  bool hasTarget = false;
  LifetimeWatch linkWatch;
  bool hasLink = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  bool started = false;
  bool complete = false;
  bool killed = false;
  bool paused = false;
  bool nested = false;  // inside a sequence, which drives it
  bool onTimer = false;  // ended by the host's timers rather than played by the engine
  std::weak_ptr<TweenCore> parent;
  double delayElapsed = 0;
  double elapsed = 0;  // on the own timeline, 0 .. duration × loops
  int currentLoop = 0;

  /// False once the target's or the link's owner is gone.
  bool OwnersAlive() const { return (!hasTarget || targetWatch.Alive()) && (!hasLink || linkWatch.Alive()); }
  /// duration × loops, or infinity for endless loops.
  double FullDuration() const;
  /// The outermost sequence holding this tween (itself when not nested).
  std::shared_ptr<TweenCore> Root();

  /// Plays dt seconds: the delay first, then the timeline (top-level tweens).
  void Advance(double dt);
  /// The first time: calls OnStart, then reads the start values; false if it died.
  bool EnsureStarted();
  /// Puts the timeline at time, calling OnUpdate, OnStepComplete and OnComplete as it
  /// passes them. A top-level tween that reaches its end is killed (OnKill).
  void GotoTime(double time);
  /// Jumps to the end (an endless tween to the end of one forward pass) with callbacks.
  void Complete();
  /// Stops for good; OnKill only when withCallbacks. Drops every callback.
  void Kill(bool withCallbacks);
  /// Back to the start values, paused, with the delay to play again.
  virtual void Rewind();
  /// Called after a change to when the tween ends (delay, loops, time base, pause,
  /// going into a sequence); tweens the engine plays need nothing.
  virtual void Reschedule() {}

  /// Whether the tween, or one inside it, has this target.
  virtual bool HasTarget(const void* key) const { return key != nullptr && key == targetKey; }
  /// Applies a "from" start: the value moves to the given start now and tweens back to
  /// where it was. False when this kind of tween has no such form.
  virtual bool ApplyFrom(bool isRelative) { return false; }
  /// Forgets the timeline position without touching any value (a restarting pass).
  virtual void ResetTimeline();

 protected:
  /// Reads the start values (once, as the tween starts).
  virtual void Startup() {}
  /// Shows the tween at pos (0 .. duration) of pass loop.
  virtual void Render(int loop, double pos) = 0;
  /// Puts the values back at their start.
  virtual void RenderStart() { Render(0, 0); }
  /// Drops callbacks and anything they may hold (sequences: their children).
  virtual void Release();

  /// Eased progress at pos of pass loop: mirrored on the way back of a yoyo.
  float Progress(int loop, double pos) const;
  /// Calls a callback, logging (and surviving) an exception from it.
  void Fire(const std::function<void()>& callback);
  static void Invoke(const std::function<void()>& callback);
};

}  // namespace detail
}  // namespace mg
