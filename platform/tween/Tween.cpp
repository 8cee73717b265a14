#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/log/Log.h"

namespace mg {

bool Tween::IsActive() const { return core_ && !core_->killed; }

bool Tween::IsPlaying() const {
  if (!IsActive() || core_->complete) return false;
  auto root = core_->Root();
  return !root->killed && !root->paused;
}

bool Tween::IsComplete() const { return core_ && core_->complete; }
bool Tween::IsStarted() const { return core_ && core_->started; }

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  if (includeLoops && core_->loops < 0) return -1;
  return static_cast<float>(includeLoops ? core_->FullDuration() : core_->duration);
}

float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0;
  if (includeLoops) return static_cast<float>(core_->elapsed);
  if (core_->complete) return static_cast<float>(core_->duration);
  return static_cast<float>(core_->elapsed - core_->currentLoop * core_->duration);
}

int Tween::CompletedLoops() const {
  if (!core_) return 0;
  return core_->complete ? std::max(core_->loops, 1) : core_->currentLoop;
}

float Tween::Delay() const { return core_ ? static_cast<float>(core_->delay) : 0.0f; }

detail::TweenCore* Tween::Settable() const { return IsActive() ? core_.get() : nullptr; }

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (auto* core = Settable()) {
    core->ease = ease;
    core->overshoot = overshoot;
    core->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (auto* core = Settable()) core->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* core = Settable()) {
    core->delay = std::max(0.0f, seconds);
    core->Reschedule();
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
  if (auto* core = Settable()) {
    core->loops = loops < 0 ? -1 : std::max(loops, 1);
    core->loopType = loopType;
    core->Reschedule();
  }
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (auto* core = Settable()) {
    core->ignoreTimeScale = ignore;
    core->Reschedule();
  }
  return *this;
}

Tween& Tween::SetRelative(bool isRelative) {
  if (auto* core = Settable()) core->relative = isRelative;
  return *this;
}

Tween& Tween::SetSpeedBased(bool isSpeedBased) {
  if (auto* core = Settable()) {
    if (core->started) {
      LogWarning("SetSpeedBased on a tween that has started is ignored");
    } else if (isSpeedBased && !core->speedBased) {
      core->speed = core->duration;
      core->speedBased = true;
    } else if (!isSpeedBased && core->speedBased) {
      core->duration = core->speed;
      core->speedBased = false;
    }
  }
  return *this;
}

Tween& Tween::From(bool isRelative) {
  if (auto* core = Settable()) {
    if (core->started) {
      LogWarning("From on a tween that has started is ignored");
    } else if (!core->ApplyFrom(isRelative)) {
      LogWarning("this kind of tween has no From form");
    }
  }
  return *this;
}

Tween& Tween::SetTarget(const void* key, LifetimeWatch watch) {
  if (auto* core = Settable()) {
    core->targetKey = key;
    core->targetWatch = std::move(watch);
    core->hasTarget = true;
  }
  return *this;
}

Tween& Tween::SetLink(LifetimeWatch owner) {
  if (auto* core = Settable()) {
    core->linkWatch = std::move(owner);
    core->hasLink = true;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (auto* core = Settable()) core->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto* core = Settable()) core->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (auto* core = Settable()) core->onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* core = Settable()) core->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  if (auto* core = Settable()) core->onKill = std::move(callback);
  return *this;
}

std::shared_ptr<detail::TweenCore> Tween::ControlTarget() const {
  if (!IsActive()) return nullptr;
  auto root = core_->Root();
  return root->killed ? nullptr : root;
}

void Tween::Kill(bool complete) {
  auto target = ControlTarget();
  if (!target) return;
  if (complete) target->Complete();
  target->Kill(true);
}

void Tween::Complete() {
  if (auto target = ControlTarget()) target->Complete();
}

void Tween::Pause() {
  if (auto target = ControlTarget()) {
    target->paused = true;
    target->Reschedule();
  }
}

void Tween::Play() {
  if (auto target = ControlTarget()) {
    target->paused = false;
    target->Reschedule();
  }
}

void Tween::TogglePause() {
  if (auto target = ControlTarget()) {
    target->paused = !target->paused;
    target->Reschedule();
  }
}

void Tween::Rewind() {
  if (auto target = ControlTarget()) target->Rewind();
}

void Tween::Restart() {
  if (auto target = ControlTarget()) {
    target->Rewind();
    target->paused = false;
    target->Reschedule();
  }
}

}  // namespace mg
