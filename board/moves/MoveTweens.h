#pragma once
// Small helpers the move animations share.
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"

namespace mg {

class MoveTweens {
 public:
  /// The quick step of the dragged defender onto the other's row and column.
  static constexpr float kSideStepSeconds = 0.1f;

  /// A designer curve as the tween's ease; an empty curve keeps the default ease.
  static Tween Eased(Tween tween, const AnimationCurve& curve) {
    if (!curve.Keys().empty()) tween.SetEase(curve);
    return tween;
  }
};

}  // namespace mg
