/*
 * Builds tweens from closures that read and write one property, queues their cores in pending_ and
 * steps them from active_. A property method wraps the closures in a tweener, Add or To registers
 * it, and Targeted ties it to the object it changes. Update moves pending_ into active_, steps the
 * cores the engine drives, then sweeps out killed and nested ones. Cores leave the lists nowhere
 * else while the engine lives, so a killed core may sit there until the next sweep and readers
 * must skip it. The by-target calls walk copies of the lists, because callbacks they set off may
 * add tweens.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/tween/JumpTweener.h"
#include "platform/tween/PunchTweener.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/RotationTweener.h"
#include "platform/tween/ShakeTweener.h"
#include "platform/tween/TimedCall.h"

namespace mg {
namespace {

using Vec3Getter = std::function<glm::vec3()>;
using Vec3Setter = std::function<void(const glm::vec3&)>;

// The closures here hold a bare Transform pointer and do not keep the transform alive. They rely
// on the tween being tied to its target, so that Update's OwnersAlive check drops the tween before
// a closure is called on a destroyed object.
Vec3Getter PositionGetter(Transform* t) {
  return [t] { return t->Position(); };
}
Vec3Setter PositionSetter(Transform* t) {
  return [t](const glm::vec3& v) { t->SetPosition(v); };
}
Vec3Getter LocalPositionGetter(Transform* t) {
  return [t] { return t->LocalPosition(); };
}
Vec3Setter LocalPositionSetter(Transform* t) {
  return [t](const glm::vec3& v) { t->SetLocalPosition(v); };
}
Vec3Getter LocalScaleGetter(Transform* t) {
  return [t] { return t->LocalScale(); };
}
Vec3Setter LocalScaleSetter(Transform* t) {
  return [t](const glm::vec3& v) { t->SetLocalScale(v); };
}

// One axis of a vector property: reads it, and writes that axis back into the current
// vector, so tweens on different axes of one transform do not undo each other.
std::function<float()> AxisGetter(Vec3Getter get, int axis) {
  // The lambda's return type is deduced as a plain float, so the component is copied out before
  // the temporary vector from get() dies.
  return [get = std::move(get), axis] { return get()[axis]; };
}
std::function<void(const float&)> AxisSetter(Vec3Getter get, Vec3Setter set, int axis) {
  return [get = std::move(get), set = std::move(set), axis](const float& value) {
    // The vector is read at each write rather than remembered from the start. With a current value
    // of (1, 2, 3), axis 1 and value 5, it writes (1, 5, 3), so whatever another tween has just
    // done to x or z survives.
    glm::vec3 v = get();
    v[axis] = value;
    set(v);
  };
}

}  // namespace

TweenEngine::TweenEngine(Timers& timers, std::shared_ptr<IRandomSource> random)
    : timers_(timers), random_(std::move(random)) {
  // The check has to look at the member, since the parameter has already been moved from and is
  // empty by now.
  if (!random_) throw std::invalid_argument("the tween engine needs a random source");
}

// Handles held by game code share the cores and can outlive the engine, so the cores are killed
// rather than just released. Pending ones need it too, as they may never have reached active_.
TweenEngine::~TweenEngine() {
  for (auto& core : active_) core->Kill(false);
  for (auto& core : pending_) core->Kill(false);
}

// The list and the returned handle share one core, so settings chained on the handle reach the
// queued tween before it first plays. A negative duration becomes 0; so does NaN, because std::max
// returns its first argument when the comparison is false.
Tween TweenEngine::Add(std::shared_ptr<detail::TweenCore> core, float duration) {
  core->duration = std::max(0.0f, duration);
  pending_.push_back(core);
  return Tween(std::move(core));
}

void TweenEngine::Update(float scaledDelta, float unscaledDelta) {
  // A nested call would append to active_ and erase from it while the outer loop is still walking
  // it by index.
  if (updating_) {
    LogWarning("TweenEngine::Update called from inside a tween update is ignored");
    return;
  }
  updating_ = true;
  // The pointers are moved out, leaving nulls in pending_ until the clear. No callback runs
  // between the two, so nobody sees them.
  for (auto& core : pending_) active_.push_back(std::move(core));
  pending_.clear();
  const double scaled = std::max(0.0f, scaledDelta);
  const double unscaled = std::max(0.0f, unscaledDelta);
  // New tweens go to pending_, so active_ does not change while it is played.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // This reference of its own holds the core through the whole step, whatever the callbacks do
    // with their handles.
    const std::shared_ptr<detail::TweenCore> core = active_[i];
    // A tween killed by an earlier one in this same frame is still in the list and is passed over
    // here. A nested one is driven by its sequence and would otherwise advance twice.
    if (core->killed || core->nested) continue;
    // This must come before Advance, whose setters go through bare pointers to the target. It also
    // comes before the onTimer test, so a delayed call with a dead owner is killed here although
    // the engine never steps it.
    if (!core->OwnersAlive()) {
      core->Kill(false);
      continue;
    }
    if (core->onTimer) continue;
    // Catching per tween lets the rest of the list play and lets control reach the reset of
    // updating_. If the exception escaped, the flag would stay true and every later Update would
    // be ignored.
    try {
      core->Advance(core->ignoreTimeScale ? unscaled : scaled);
    } catch (...) {
      // A setter that throws would throw every frame: the tween goes.
      LogCurrentException("tween update");
      core->Kill(false);
    }
  }
  // Erasing waits until the loop is over so that its indices stay valid. The remaining cores keep
  // their order, which is the order they play in.
  std::erase_if(active_, [](const auto& core) { return core->killed || core->nested; });
  updating_ = false;
}

// Returns shared pointers in a new vector, so a caller can run callbacks that make tweens without
// upsetting its loop. Cores whose owner is gone but which Update has not yet killed are still
// included; callers that care test OwnersAlive themselves.
std::vector<std::shared_ptr<detail::TweenCore>> TweenEngine::Snapshot() const {
  std::vector<std::shared_ptr<detail::TweenCore>> live;
  live.reserve(active_.size() + pending_.size());
  for (const auto* list : {&active_, &pending_}) {
    for (const auto& core : *list) {
      if (!core->killed && !core->nested) live.push_back(core);
    }
  }
  return live;
}

// Nested tweens are left out, but HasTarget lets a sequence answer for its children. A match found
// that way yields the whole sequence, not the child.
std::vector<std::shared_ptr<detail::TweenCore>> TweenEngine::SnapshotOf(const void* key) const {
  std::vector<std::shared_ptr<detail::TweenCore>> live;
  for (const auto* list : {&active_, &pending_}) {
    for (const auto& core : *list) {
      if (!core->killed && !core->nested && core->HasTarget(key)) live.push_back(core);
    }
  }
  return live;
}

// Values and transforms.

Tween TweenEngine::Move(Transform& transform, const glm::vec3& end, float duration) {
  return Targeted(To<glm::vec3>(PositionGetter(&transform), PositionSetter(&transform), end, duration), transform);
}

// Axis indices 0, 1 and 2 stand for x, y and z throughout. The getter is built twice because the
// reading and the writing closure each own a copy; the writing one needs it to fetch the other two
// axes.
Tween TweenEngine::MoveX(Transform& t, float end, float duration) {
  return Targeted(To<float>(AxisGetter(PositionGetter(&t), 0), AxisSetter(PositionGetter(&t), PositionSetter(&t), 0),
                            end, duration),
                  t);
}
Tween TweenEngine::MoveY(Transform& t, float end, float duration) {
  return Targeted(To<float>(AxisGetter(PositionGetter(&t), 1), AxisSetter(PositionGetter(&t), PositionSetter(&t), 1),
                            end, duration),
                  t);
}
Tween TweenEngine::MoveZ(Transform& t, float end, float duration) {
  return Targeted(To<float>(AxisGetter(PositionGetter(&t), 2), AxisSetter(PositionGetter(&t), PositionSetter(&t), 2),
                            end, duration),
                  t);
}

// The local variants differ from the world ones only in the closures they pass. Getter and setter
// must come from the same space, or the start value read would not match what is written.
Tween TweenEngine::LocalMove(Transform& t, const glm::vec3& end, float duration) {
  return Targeted(To<glm::vec3>(LocalPositionGetter(&t), LocalPositionSetter(&t), end, duration), t);
}
Tween TweenEngine::LocalMoveX(Transform& t, float end, float duration) {
  return Targeted(To<float>(AxisGetter(LocalPositionGetter(&t), 0),
                            AxisSetter(LocalPositionGetter(&t), LocalPositionSetter(&t), 0), end, duration),
                  t);
}
Tween TweenEngine::LocalMoveY(Transform& t, float end, float duration) {
  return Targeted(To<float>(AxisGetter(LocalPositionGetter(&t), 1),
                            AxisSetter(LocalPositionGetter(&t), LocalPositionSetter(&t), 1), end, duration),
                  t);
}
Tween TweenEngine::LocalMoveZ(Transform& t, float end, float duration) {
  return Targeted(To<float>(AxisGetter(LocalPositionGetter(&t), 2),
                            AxisSetter(LocalPositionGetter(&t), LocalPositionSetter(&t), 2), end, duration),
                  t);
}

// Calls Add directly, since To can only build a ValueTweener. The same holds for the rotations,
// punches and shakes below.
Tween TweenEngine::Jump(Transform& t, const glm::vec3& end, float power, int jumps, float duration) {
  return Targeted(
      Add(std::make_shared<detail::JumpTweener>(PositionGetter(&t), PositionSetter(&t), end, power, jumps), duration),
      t);
}
Tween TweenEngine::LocalJump(Transform& t, const glm::vec3& end, float power, int jumps, float duration) {
  return Targeted(Add(std::make_shared<detail::JumpTweener>(LocalPositionGetter(&t), LocalPositionSetter(&t), end,
                                                            power, jumps),
                      duration),
                  t);
}

Tween TweenEngine::Scale(Transform& t, const glm::vec3& end, float duration) {
  return Targeted(To<glm::vec3>(LocalScaleGetter(&t), LocalScaleSetter(&t), end, duration), t);
}
// glm::vec3(end) fills all three components, so an end of 2 scales towards (2, 2, 2) whatever the
// proportions were before.
Tween TweenEngine::Scale(Transform& t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }
Tween TweenEngine::ScaleX(Transform& t, float end, float duration) {
  return Targeted(To<float>(AxisGetter(LocalScaleGetter(&t), 0),
                            AxisSetter(LocalScaleGetter(&t), LocalScaleSetter(&t), 0), end, duration),
                  t);
}
Tween TweenEngine::ScaleY(Transform& t, float end, float duration) {
  return Targeted(To<float>(AxisGetter(LocalScaleGetter(&t), 1),
                            AxisSetter(LocalScaleGetter(&t), LocalScaleSetter(&t), 1), end, duration),
                  t);
}
Tween TweenEngine::ScaleZ(Transform& t, float end, float duration) {
  return Targeted(To<float>(AxisGetter(LocalScaleGetter(&t), 2),
                            AxisSetter(LocalScaleGetter(&t), LocalScaleSetter(&t), 2), end, duration),
                  t);
}

Tween TweenEngine::Rotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
  // The lambdas capture this pointer by value; capturing t by value would ask for a copy of the
  // Transform itself.
  Transform* p = &t;
  return Targeted(Add(std::make_shared<detail::RotationTweener>([p] { return p->Rotation(); },
                                                                [p](const glm::quat& q) { p->SetRotation(q); },
                                                                endEuler, mode),
                      duration),
                  t);
}
Tween TweenEngine::LocalRotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
  Transform* p = &t;
  return Targeted(Add(std::make_shared<detail::RotationTweener>([p] { return p->LocalRotation(); },
                                                                [p](const glm::quat& q) { p->SetLocalRotation(q); },
                                                                endEuler, mode),
                      duration),
                  t);
}
// Passes no RotateMode, which only goes with the Euler form of the end value.
Tween TweenEngine::RotateQuaternion(Transform& t, const glm::quat& end, float duration) {
  Transform* p = &t;
  return Targeted(Add(std::make_shared<detail::RotationTweener>([p] { return p->Rotation(); },
                                                                [p](const glm::quat& q) { p->SetRotation(q); }, end),
                      duration),
                  t);
}
Tween TweenEngine::LocalRotateQuaternion(Transform& t, const glm::quat& end, float duration) {
  Transform* p = &t;
  return Targeted(Add(std::make_shared<detail::RotationTweener>(
                          [p] { return p->LocalRotation(); }, [p](const glm::quat& q) { p->SetLocalRotation(q); }, end),
                      duration),
                  t);
}

// Works on the local position, so a moving parent still carries the object along during the punch.
// SetEase replaces the kDefaultEase every core starts with, and a caller can still chain another
// ease on the returned handle.
Tween TweenEngine::PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return Targeted(Add(std::make_shared<detail::PunchTweener>(LocalPositionGetter(&t), LocalPositionSetter(&t), punch,
                                                             vibrato, elasticity),
                      duration),
                  t)
      .SetEase(Ease::Linear);
}
Tween TweenEngine::PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return Targeted(Add(std::make_shared<detail::PunchTweener>(LocalScaleGetter(&t), LocalScaleSetter(&t), punch,
                                                             vibrato, elasticity),
                      duration),
                  t)
      .SetEase(Ease::Linear);
}
// Runs on Euler angles as a plain vector, which lets PunchTweener serve here without any
// quaternion handling.
Tween TweenEngine::PunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Targeted(Add(std::make_shared<detail::PunchTweener>(
                          [p] { return p->LocalEulerAngles(); },
                          [p](const glm::vec3& e) { p->SetLocalEulerAngles(e); }, punch, vibrato, elasticity),
                      duration),
                  t)
      .SetEase(Ease::Linear);
}

// Duration comes before strength, the reverse of the punches, where the vector comes first. All
// shakes are given the same random_, so the order in which they draw affects the jolts each one
// gets.
Tween TweenEngine::ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                                 float randomness, bool fadeOut) {
  return Targeted(Add(std::make_shared<detail::ShakeTweener>(LocalPositionGetter(&t), LocalPositionSetter(&t),
                                                             strength, vibrato, randomness, fadeOut, random_),
                      duration),
                  t)
      .SetEase(Ease::Linear);
}
Tween TweenEngine::ShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                              bool fadeOut) {
  return Targeted(Add(std::make_shared<detail::ShakeTweener>(LocalScaleGetter(&t), LocalScaleSetter(&t), strength,
                                                             vibrato, randomness, fadeOut, random_),
                      duration),
                  t)
      .SetEase(Ease::Linear);
}
Tween TweenEngine::ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                                 float randomness, bool fadeOut) {
  Transform* p = &t;
  return Targeted(Add(std::make_shared<detail::ShakeTweener>(
                          [p] { return p->LocalEulerAngles(); },
                          [p](const glm::vec3& e) { p->SetLocalEulerAngles(e); }, strength, vibrato, randomness,
                          fadeOut, random_),
                      duration),
                  t)
      .SetEase(Ease::Linear);
}

// An object that implements both IAlphaTarget and IColorTarget makes a call to Fade ambiguous; the
// caller has to name the interface it means.
Tween TweenEngine::Fade(IAlphaTarget& target, float endAlpha, float duration) {
  IAlphaTarget* p = &target;
  return Targeted(To<float>([p] { return p->GetAlpha(); }, [p](const float& a) { p->SetAlpha(a); }, endAlpha, duration),
                  target);
}

Tween TweenEngine::Fade(IColorTarget& target, float endAlpha, float duration) {
  IColorTarget* p = &target;
  return Targeted(To<float>([p] { return p->GetColor().a; },
                            [p](const float& a) {
                              // The colour is read afresh at each step, so a change of r, g or b
                              // during the fade is kept. With (1, 0.5, 0, 1) and a = 0.25 it
                              // writes (1, 0.5, 0, 0.25).
                              glm::vec4 color = p->GetColor();
                              color.a = a;
                              p->SetColor(color);
                            },
                            endAlpha, duration),
                  target);
}

// Writes all four channels. When a Fade plays on the same target, both set the alpha, and the one
// later in active_ decides what the frame shows.
Tween TweenEngine::Color(IColorTarget& target, const glm::vec4& end, float duration) {
  IColorTarget* p = &target;
  return Targeted(To<glm::vec4>([p] { return p->GetColor(); }, [p](const glm::vec4& c) { p->SetColor(c); }, end,
                                duration),
                  target);
}

// Timing.

Sequence TweenEngine::CreateSequence() {
  // Queued by hand because Add would set a duration, and none is known yet, and would return a
  // plain Tween instead of a Sequence.
  auto core = std::make_shared<detail::SequenceCore>();
  pending_.push_back(core);
  return Sequence(std::move(core));
}

// Does by hand what Add does, because the time base and callback must also be in place before
// Reschedule is called. The core goes into pending_ like any other, so the by-target calls,
// KillAll and ActiveCount find it, and Update can kill it when its owner dies.
Tween TweenEngine::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
  auto call = std::make_shared<detail::TimedCall>(timers_);
  call->duration = std::max(0.0f, seconds);
  call->ignoreTimeScale = ignoreTimeScale;
  call->onComplete = std::move(callback);
  pending_.push_back(call);
  call->Reschedule();
  return Tween(std::move(call));
}

// By target.

int TweenEngine::KillTweensOf(const void* key, bool complete) {
  if (key == nullptr) return 0;
  int count = 0;
  // Both conditions are tested again for each core, since the callbacks of an earlier kill may
  // have killed or retargeted a later one. If three tweens match and killing the first also kills
  // the third, the result is 2. A sequence that matches through a child is killed as a whole and
  // counts once.
  for (auto& core : SnapshotOf(key)) {
    if (core->killed || !core->HasTarget(key)) continue;
    Tween(core).Kill(complete);
    ++count;
  }
  return count;
}

int TweenEngine::CompleteTweensOf(const void* key) {
  if (key == nullptr) return 0;
  int count = 0;
  // Follows the same pattern as KillTweensOf: completing one tween can run game code that ends
  // another, which is then skipped and not counted. Tweens which that code creates on the same
  // target are not in the copy and play on.
  for (auto& core : SnapshotOf(key)) {
    if (core->killed || !core->HasTarget(key)) continue;
    Tween(core).Complete();
    ++count;
  }
  return count;
}

bool TweenEngine::IsTweening(const void* key, bool playingOnly) const {
  if (key == nullptr) return false;
  for (const auto& core : SnapshotOf(key)) {
    // A tween whose owner has died stays in the lists until the next Update kills it; the
    // OwnersAlive test keeps it from being reported in the meantime.
    if (!core->HasTarget(key) || !core->OwnersAlive()) continue;
    if (!playingOnly || !core->paused) return true;
  }
  return false;
}

std::vector<Tween> TweenEngine::TweensOf(const void* key) const {
  std::vector<Tween> found;
  if (key == nullptr) return found;
  for (auto& core : SnapshotOf(key)) {
    // For a tween inside a sequence the handle returned is the sequence's, so pausing or killing
    // it affects everything in that sequence.
    if (core->HasTarget(key) && core->OwnersAlive()) found.emplace_back(core);
  }
  return found;
}

int TweenEngine::KillAll(bool complete) {
  int count = 0;
  // Tweens made by callbacks during this loop are not in the copy and survive, so the engine need
  // not be empty afterwards when complete is true.
  for (auto& core : Snapshot()) {
    if (core->killed) continue;
    Tween(core).Kill(complete);
    ++count;
  }
  return count;
}

// Includes paused tweens, pending ones and delayed calls still waiting. The result can drop
// without an Update, as soon as an owner dies.
int TweenEngine::ActiveCount() const {
  int count = 0;
  for (const auto& core : Snapshot()) count += core->OwnersAlive() ? 1 : 0;
  return count;
}

}  // namespace mg
