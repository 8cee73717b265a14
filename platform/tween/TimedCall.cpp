#include "platform/tween/TimedCall.h"

#include <algorithm>

namespace mg::detail {
namespace {
// The timers' own tolerance: a pass that ends within it of now has ended.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

TimedCall::TimedCall(Timers& timers) : timers_(&timers) {
  onTimer = true;
  lookedAt_ = Now();
}

double TimedCall::Now() const {
  const IClock& clock = timers_->Clock();
  return unscaled_ ? clock.UnscaledTime() : clock.Time();
}

double TimedCall::PassEnd() const {
  if (loops >= 0 && currentLoop + 1 >= std::max(loops, 1)) return FullDuration();
  return duration * (currentLoop + 1);
}

void TimedCall::CatchUp() {
  if (!timers_) return;
  const double now = Now();
  double passed = std::max(0.0, now - lookedAt_);
  lookedAt_ = now;
  if (!timer_) return;  // paused or not yet armed: no time counts
  const double delayTaken = std::min(passed, std::max(0.0, delay - delayElapsed));
  delayElapsed += delayTaken;
  passed -= delayTaken;
  elapsed = std::min(elapsed + passed, PassEnd());
}

void TimedCall::Cancel() {
  if (timers_ && timer_) timers_->Cancel(timer_);
  timer_ = {};
}

void TimedCall::Arm() {
  Cancel();
  if (!timers_ || killed || nested || paused || complete) return;
  // The first timer ends the delay (OnStart comes then, as for any tween); later ones end passes.
  armedForStart_ = !started;
  const double delayLeft = std::max(0.0, delay - delayElapsed);
  const double left = armedForStart_ ? delayLeft : delayLeft + std::max(0.0, PassEnd() - elapsed);
  std::weak_ptr<TweenCore> weak = weak_from_this();
  timer_ = timers_->After(
      left, LifetimeWatch::Forever(),
      [weak] {
        if (auto self = weak.lock()) static_cast<TimedCall&>(*self).Due();
      },
      unscaled_ ? TimerTime::Unscaled : TimerTime::Scaled);
}

void TimedCall::Reschedule() {
  if (!timers_) return;
  if (nested) {
    // The sequence's timeline plays it from now on, for good.
    Cancel();
    timers_ = nullptr;
    return;
  }
  CatchUp();
  unscaled_ = ignoreTimeScale;
  lookedAt_ = Now();
  Arm();
}

void TimedCall::Rewind() {
  Cancel();  // the time played so far no longer counts
  TweenCore::Rewind();
}

void TimedCall::Due() {
  CatchUp();
  timer_ = {};
  if (killed) return;
  if (!OwnersAlive()) {
    Kill(false);
    return;
  }
  delayElapsed = delay;
  if (!EnsureStarted() || timer_) return;  // killed or restarted by OnStart
  if (armedForStart_ && elapsed < PassEnd() - kTimeEpsilon) {
    Arm();  // only the delay is over
    return;
  }
  elapsed = std::max(elapsed, PassEnd());
  GotoTime(elapsed);
  // A pass of several, or OnComplete restarted it: wait for the next end.
  if (!killed && !complete && !timer_) Arm();
}

void TimedCall::Release() {
  Cancel();
  timers_ = nullptr;
  TweenCore::Release();
}

}  // namespace mg::detail
