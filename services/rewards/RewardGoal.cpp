/*
 * Records where icons should fly and bounces the goal when one lands.
 */
#include "services/rewards/RewardGoal.h"

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "services/rewards/UiPoints.h"

namespace mg {

void RewardGoal::OnAnimationStart() {
  const glm::vec2 screen = ScreenPointOf(transform());
  GoalPosition = {screen, 0};
  // A new handler must therefore be set after this call, or it is lost.
  completed_ = nullptr;
}

void RewardGoal::Punch() {
  TweenEngine& tweens = Extensions::TweenEngineOf(gameObject());
  tweens.KillTweensOf(transform());
  // Restarts from full size, so overlapping bounces do not add up.
  transform().SetLocalScale(glm::vec3(1));
  tweens.PunchScale(transform(), glm::vec3(0.1f), 0.2f, 1, 1.0f).SetLink(*this);
}

}  // namespace mg
