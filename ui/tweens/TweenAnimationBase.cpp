/*
 * Keeps at most one tween per player: Start sets loops and the start state before any play, and
 * Keep ties the new tween to the player.
 */
#include "ui/tweens/TweenAnimationBase.h"

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/Handle.h"

namespace mg {

void TweenAnimationBase::Stop(bool complete) {
  tween.Kill(complete);
  tween = Tween();
}

void TweenAnimationBase::Start() {
  loops = isLooped ? -1 : 1;
  SetStartValues();
  if (playOnAwake) Play();
}

TweenEngine& TweenAnimationBase::Tweens() const { return Extensions::TweenEngineOf(gameObject()); }

Tween& TweenAnimationBase::Keep(Tween made) {
  tween = std::move(made);
  tween.SetLink(*this);
  return tween;
}

std::function<void()> TweenAnimationBase::CompletedHandler() {
  // Holds a handle, not this, so a late end raises nothing.
  return [self = Handle<TweenAnimationBase>(*this)] {
    if (self) self->InvokeOnCompleted();
  };
}

}  // namespace mg
