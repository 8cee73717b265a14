#pragma once
// A tween player that also plays back: the layout's Enabled plays it forward when it turns on
// and in reverse when it turns off; setting the value it has does nothing (so a running tween
// goes on). The subclass writes Enabled as a field of its own description.
#include "ui/tweens/TweenAnimationBase.h"

namespace mg {

class ReversibleTweenAnimation : public TweenAnimationBase {
 public:
  /// Plays the reverse tween.
  virtual void PlayReverse() = 0;

  /// The layout's Enabled (named apart from the component's own switch).
  bool AnimationEnabled() const { return animationEnabled_; }
  void SetAnimationEnabled(bool value);

 protected:
  bool animationEnabled_ = false;
};

}  // namespace mg
