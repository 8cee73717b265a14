#pragma once
// The timings and eases of the defenders' merge and swap moves and of their exit
// run when a level is complete. Durations are in seconds, distances in board units.
#include "platform/tween/AnimationCurveJson.h"
#include "platform/reflect/Field.h"

namespace mg {

struct DefenderAnimationSettingsData {
  /// Ease of both sideways moves of a merge.
  AnimationCurve mergeDefenderXCurve;
  /// Ease of the dragged defender's height move in a merge.
  AnimationCurve mergeMovingDefenderYCurve;
  /// Ease of the new defender's scale-in.
  AnimationCurve mergeAnimationCurve;
  /// Sideways distance of the two merging defenders.
  float mergeXMovement = 0;
  float mergeAnimationDuration = 0;
  float mergeAnimationScaleDuration = 0;

  /// Kept with the data; no move reads it.
  AnimationCurve swapMovingDefenderXCurve;
  /// Ease of the dragged defender's height move in a swap.
  AnimationCurve swapMovingDefenderYCurve;
  /// Ease of the other defender's moves along x and z.
  AnimationCurve swapStaticDefenderXCurve;
  /// Ease of the other defender's hop.
  AnimationCurve swapStaticDefenderYCurve;
  float swapAnimationDuration = 0;
  /// Kept with the data; no move reads it.
  float swapXMovement = 0;
  /// Height of the other defender's hop.
  float swapYMovement = 0;

  /// Speed of the defenders' exit run, in units per second.
  float levelCompleteAnimationSpeed = 0;

  static auto Describe() {
    using D = DefenderAnimationSettingsData;
    return mg::Fields(
        mg::Field("mergeDefenderXCurve", &D::mergeDefenderXCurve).Tag("Header", "Merge"),
        mg::Field("mergeMovingDefenderYCurve", &D::mergeMovingDefenderYCurve),
        mg::Field("mergeAnimationCurve", &D::mergeAnimationCurve), mg::Field("mergeXMovement", &D::mergeXMovement),
        mg::Field("mergeAnimationDuration", &D::mergeAnimationDuration),
        mg::Field("mergeAnimationScaleDuration", &D::mergeAnimationScaleDuration),
        mg::Field("swapMovingDefenderXCurve", &D::swapMovingDefenderXCurve).Tag("Header", "Swap"),
        mg::Field("swapMovingDefenderYCurve", &D::swapMovingDefenderYCurve),
        mg::Field("swapStaticDefenderXCurve", &D::swapStaticDefenderXCurve),
        mg::Field("swapStaticDefenderYCurve", &D::swapStaticDefenderYCurve),
        mg::Field("swapAnimationDuration", &D::swapAnimationDuration), mg::Field("swapXMovement", &D::swapXMovement),
        mg::Field("swapYMovement", &D::swapYMovement),
        mg::Field("levelCompleteAnimationSpeed", &D::levelCompleteAnimationSpeed).Tag("Header", "Other"));
  }
};

}  // namespace mg
