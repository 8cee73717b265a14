#pragma once
// The tween engine: makes tweens and plays them once per frame.
//
// The host calls Update(scaledDelta, unscaledDelta) once a frame, after routines and
// before late updates. A tween plays in game time (scaledDelta) unless it ignores the
// time scale. Tweens are played in the order they were made; a tween made during an
// Update (from a callback) first plays in the next one, so its creation frame never
// advances it. A tween with no ease set uses quadratic ease-out (Ease::OutQuad);
// punches and shakes use Linear, sequences Linear over their timeline.
//
// Delayed calls are timers of the host (Timers): they end in the frame's timer phase,
// before posted work, and the engine only keeps their handles for the by-target calls.
//
// Every tween has a target: the transform, fade target or value it changes, or what
// SetTarget names. When the target's owner (a transform's object, a component) is
// destroyed, its tweens die at once without calling anything back. Transforms belong
// to their GameObject: destroying it kills them.
// Errors: construction without a random source throws std::invalid_argument; a tween that throws in
// an update is logged and killed.
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/async/Timers.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/Transform.h"
#include "platform/tween/JumpTweener.h"
#include "platform/tween/PunchTweener.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/RotationTweener.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTweener.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/ValueTweener.h"

namespace mg {

class TweenEngine {
 public:
  /// Delayed calls wait on `timers`, which must outlive the engine; shakes draw their jolts
  /// from `random` (the game's one source). Throws std::invalid_argument without a source.
  TweenEngine(Timers& timers, std::shared_ptr<IRandomSource> random);
  /// Kills every tween without callbacks.
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  /// Plays one frame. Negative deltas count as 0; a call from inside a tween callback is ignored.
  void Update(float scaledDelta, float unscaledDelta);

  // Values.
  /// Any value from what getter reads to end, written through setter each step
  /// (float, double, glm::vec2/3/4). No target: set one to tie it to an owner.
  template <typename T>
  Tween To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration) {
    return Add(std::make_shared<detail::ValueTweener<T>>(std::move(getter), std::move(setter), end), duration);
  }
  /// A value from `from` to `to`, handed to onStep after every step.
  template <typename T>
  Tween Value(const T& from, const T& to, float duration, std::function<void(const T&)> onStep) {
    auto value = std::make_shared<T>(from);
    auto step = std::move(onStep);
    return To<T>([value] { return *value; },
                 [value, step](const T& now) {
                   *value = now;
                   if (step) step(now);
                 },
                 to, duration);
  }

  // Moves (world and local position; per axis writes that axis only). Durations here and
  // below are seconds of game time unless the tween is set to ignore the time scale.
  Tween Move(Transform& transform, const glm::vec3& end, float duration);
  Tween MoveX(Transform& transform, float end, float duration);
  Tween MoveY(Transform& transform, float end, float duration);
  Tween MoveZ(Transform& transform, float end, float duration);
  Tween LocalMove(Transform& transform, const glm::vec3& end, float duration);
  Tween LocalMoveX(Transform& transform, float end, float duration);
  Tween LocalMoveY(Transform& transform, float end, float duration);
  Tween LocalMoveZ(Transform& transform, float end, float duration);
  /// A move in `jumps` hops, each rising `power` above the straight line.
  Tween Jump(Transform& transform, const glm::vec3& end, float power, int jumps, float duration);
  Tween LocalJump(Transform& transform, const glm::vec3& end, float power, int jumps, float duration);

  // Scales (local scale).
  Tween Scale(Transform& transform, const glm::vec3& end, float duration);
  Tween Scale(Transform& transform, float end, float duration);
  Tween ScaleX(Transform& transform, float end, float duration);
  Tween ScaleY(Transform& transform, float end, float duration);
  Tween ScaleZ(Transform& transform, float end, float duration);

  // Rotations (Euler degrees in the scene's convention, or quaternions).
  Tween Rotate(Transform& transform, const glm::vec3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
  Tween LocalRotate(Transform& transform, const glm::vec3& endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
  Tween RotateQuaternion(Transform& transform, const glm::quat& end, float duration);
  Tween LocalRotateQuaternion(Transform& transform, const glm::quat& end, float duration);

  // Punches and shakes (local position, scale, Euler angles); each ends where it began.
  // A punch swings `vibrato` times after the push, each swing going `elasticity` (0..1) of the
  // way back past the start; a shake makes `vibrato` jolts per second, each within `randomness`
  // degrees of the reverse of the last.
  Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
  Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1);
  Tween PunchRotation(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
  Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
  Tween ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
  Tween ShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

  // Fades and colours.
  /// A canvas group's (or any alpha target's) alpha.
  Tween Fade(IAlphaTarget& target, float endAlpha, float duration);
  /// The alpha of an image's or text's colour; the other channels stay.
  Tween Fade(IColorTarget& target, float endAlpha, float duration);
  /// The whole colour (r, g, b, a in 0..1).
  Tween Color(IColorTarget& target, const glm::vec4& end, float duration);

  // Timing.
  /// An empty sequence to fill with Append, Join, Insert...
  Sequence CreateSequence();
  /// Calls callback after seconds of game time (or of real time with ignoreTimeScale), on the
  /// host's timers. Its completion is the call, so OnComplete replaces it. Kill it to cancel.
  Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

  // By target (a sequence matches when it or a tween inside it has the target). A target
  // may be named by reference or pointer while its memory exists (a destroyed object
  // until the end of its frame); never through a pointer to an object already freed.
  /// Kills the target's tweens, completing them first with complete; returns how many.
  int KillTweensOf(const void* key, bool complete = false);
  template <typename T>
  int KillTweensOf(const T& target, bool complete = false) {
    return KillTweensOf(TweenKeyOf(target), complete);
  }
  /// Completes the target's tweens at once (OnComplete runs); returns how many.
  int CompleteTweensOf(const void* key);
  template <typename T>
  int CompleteTweensOf(const T& target) {
    return CompleteTweensOf(TweenKeyOf(target));
  }
  /// Whether the target has a live tween; playingOnly skips paused ones.
  bool IsTweening(const void* key, bool playingOnly = false) const;
  template <typename T>
  bool IsTweening(const T& target, bool playingOnly = false) const {
    return IsTweening(TweenKeyOf(target), playingOnly);
  }
  /// The target's live tweens.
  std::vector<Tween> TweensOf(const void* key) const;
  template <typename T>
  std::vector<Tween> TweensOf(const T& target) const {
    return TweensOf(TweenKeyOf(target));
  }
  /// Kills every tween; returns how many.
  int KillAll(bool complete = false);
  /// Live top-level tweens (sequences count once).
  int ActiveCount() const;

 private:
  /// Registers a new tween; it first plays in the next Update.
  Tween Add(std::shared_ptr<detail::TweenCore> core, float duration);
  template <typename T>
  Tween Targeted(Tween tween, const T& target) {
    tween.SetTarget(target);
    return tween;
  }
  /// Live top-level tweens, in the order made, pending ones last.
  std::vector<std::shared_ptr<detail::TweenCore>> Snapshot() const;
  /// The same, of those with the target only: views kill their target's tweens often, among
  /// hundreds that are not theirs.
  std::vector<std::shared_ptr<detail::TweenCore>> SnapshotOf(const void* key) const;

  std::vector<std::shared_ptr<detail::TweenCore>> active_;
  std::vector<std::shared_ptr<detail::TweenCore>> pending_;
  Timers& timers_;
  std::shared_ptr<IRandomSource> random_;
  bool updating_ = false;
};

}  // namespace mg
