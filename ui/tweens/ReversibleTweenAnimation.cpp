/*
 * Plays the animation forward or in reverse when its flag changes; a repeated value is ignored.
 */
#include "ui/tweens/ReversibleTweenAnimation.h"

namespace mg {

void ReversibleTweenAnimation::SetAnimationEnabled(bool value) {
  if (value == animationEnabled_) return;
  if (value)
    Play();
  else
    PlayReverse();
  animationEnabled_ = value;
}

}  // namespace mg
