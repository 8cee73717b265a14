#pragma once
// A handle to a running tween, made by the TweenEngine. Settings chain:
//   engine.LocalMoveY(t, 40, 0.2f).From(true).SetEase(Ease::OutBack).OnComplete(done);
// A handle stays safe to keep and call after its tween has died: controls then do
// nothing and queries answer for a dead tween. Settings such as delay, loops and ease
// belong before the tween starts (and before it goes into a sequence).
// Errors: none thrown; a setting that comes too late is ignored with a warning, and a control on a
// dead tween does nothing.
#include <functional>
#include <memory>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenTarget.h"

namespace mg {

class Tween {
 public:
  /// A handle to no tween: inactive, and every control does nothing.
  Tween() = default;
  /// Made by the TweenEngine; game code gets its handles from there.
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Queries.
  /// Not killed (running, waiting, paused, or inside a running sequence).
  bool IsActive() const;
  /// Active and not paused.
  bool IsPlaying() const;
  /// Reached its end (stays true after the finished tween is gone).
  bool IsComplete() const;
  /// Its start values have been read and OnStart called.
  bool IsStarted() const;
  /// Length of one pass, or of all passes (-1 for endless loops) with includeLoops.
  float Duration(bool includeLoops = true) const;
  /// Time played, not counting the delay (within the current pass unless includeLoops).
  float Elapsed(bool includeLoops = true) const;
  /// Passes finished so far.
  int CompletedLoops() const;
  /// The delay set with SetDelay, in seconds.
  float Delay() const;

  // Settings.
  /// The ease; overshoot shapes the Back eases. Replaces a curve set before.
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  /// A designer curve as the ease: its first to last key time spans the pass.
  Tween& SetEase(const AnimationCurve& curve);
  /// Seconds to wait before starting (OnStart comes after the delay).
  Tween& SetDelay(float seconds);
  /// Number of passes (1 = play once; -1 = for ever) and how each pass follows the last.
  Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  /// Plays in unscaled (real) time rather than game time.
  Tween& SetIgnoreTimeScale(bool ignore = true);
  /// The end is an offset from the start rather than a value.
  Tween& SetRelative(bool isRelative = true);
  /// The duration given is a speed in units per second (values and moves only).
  Tween& SetSpeedBased(bool isSpeedBased = true);
  /// Turns it around: the value jumps now to the given end (an offset from the current
  /// value when isRelative) and tweens back to where it is. Before the tween starts only.
  Tween& From(bool isRelative = false);
  /// Names the target (for KillTweensOf/IsTweening) and follows its lifetime.
  Tween& SetTarget(const void* key, LifetimeWatch watch);
  template <typename T>
  Tween& SetTarget(const T& target) {
    return SetTarget(TweenKeyOf(target), TweenWatchOf(target));
  }
  /// Also dies (without callbacks) when this owner is gone: for callbacks owned by another object.
  Tween& SetLink(LifetimeWatch owner);
  template <typename T>
  Tween& SetLink(const T& owner) {
    return SetLink(TweenWatchOf(owner));
  }

  // Callbacks. Setting one again replaces the previous one.
  /// Once, when it first plays after its delay, just before the start values are read
  /// (so it may set them: a fade that puts its alpha at 1 here fades from 1).
  Tween& OnStart(std::function<void()> callback);
  /// After every step that changed it.
  Tween& OnUpdate(std::function<void()> callback);
  /// At the end of every pass.
  Tween& OnStepComplete(std::function<void()> callback);
  /// When it reaches its end (not when killed without completing).
  Tween& OnComplete(std::function<void()> callback);
  /// When it is killed or finishes; never when its target died.
  Tween& OnKill(std::function<void()> callback);

  // Controls. On a tween inside a sequence they act on the outermost sequence.
  /// Stops it; with complete, jumps to the end first (OnComplete, then OnKill).
  void Kill(bool complete = false);
  /// Jumps to the end with callbacks and finishes.
  void Complete();
  /// Pause holds it where it is (time stops counting for it), Play resumes, TogglePause flips.
  void Pause();
  void Play();
  void TogglePause();
  /// Back to the start values, paused.
  void Rewind();
  /// Back to the start and playing again, delay included.
  void Restart();

  /// Two handles to the same tween.
  friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
  /// The tween that controls act on: the outermost sequence holding this one.
  std::shared_ptr<detail::TweenCore> ControlTarget() const;
  /// The tween if its settings may still change.
  detail::TweenCore* Settable() const;

  friend class Sequence;
  friend class TweenEngine;
};

}  // namespace mg
