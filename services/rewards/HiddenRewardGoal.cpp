#include "services/rewards/HiddenRewardGoal.h"

#include <algorithm>

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/IClock.h"
#include "platform/tween/TweenEngine.h"
#include "services/rewards/UiPoints.h"

namespace mg {

double HiddenRewardGoal::HideTimeOnStart(bool shown, double now, double hideTime, double minimumShowTime) {
  if (!shown) return now + minimumShowTime;
  return std::min(now + kMaxExtension, hideTime + minimumShowTime);
}

double HiddenRewardGoal::HideTimeOnPunch(double now, double hideTime, double showTimeAfterPunch) {
  return std::max(now + showTimeAfterPunch, hideTime);
}

double HiddenRewardGoal::Now() const {
  const IClock* clock = Manager().FindService<IClock>();
  return clock ? clock->Time() : 0;
}

void HiddenRewardGoal::Init() {
  if (GameObject* parent = parentObject.Get()) parent->SetActive(false);
}

void HiddenRewardGoal::OnAnimationStart() {
  RewardGoal::OnAnimationStart();
  GameObject* parent = parentObject.Get();
  if (parent == nullptr) return;
  const double now = Now();
  if (parent->ActiveSelf() && !hiding_) {
    hideTime = HideTimeOnStart(true, now, hideTime, minimumShowTime);
    return;
  }
  TweenEngine& tweens = Extensions::TweenEngineOf(gameObject());
  Transform& sliding = parent->transform();
  glm::vec3 from = sliding.LocalPosition();
  if (hiding_) {
    // Sliding out: back in from where it is.
    tweens.KillTweensOf(sliding);
    hiding_ = false;
  } else {
    shownPosition_ = from;
    from = shownPosition_ - glm::vec3(leftOffset, 0, 0);
  }
  // The icons aim at where the goal stands once slid in.
  sliding.SetLocalPosition(shownPosition_);
  GoalPosition = {ScreenPointOf(transform()), 0};
  sliding.SetLocalPosition(from);
  hideTime = HideTimeOnStart(false, now, hideTime, minimumShowTime);
  parent->SetActive(true);
  tweens.LocalMove(parent->transform(), shownPosition_, showTime).SetLink(*this);
  waiting_ = true;
}

void HiddenRewardGoal::Punch() {
  RewardGoal::Punch();
  hideTime = HideTimeOnPunch(Now(), hideTime, showTimeAfterPunchSeconds);
}

void HiddenRewardGoal::Update() {
  if (!waiting_ || Now() <= hideTime) return;
  waiting_ = false;
  Hide();
}

void HiddenRewardGoal::Hide() {
  GameObject* parent = parentObject.Get();
  if (parent == nullptr) return;
  hiding_ = true;
  Handle<GameObject> target(*parent);
  Handle<HiddenRewardGoal> self(*this);
  const glm::vec3 shown = shownPosition_;
  Extensions::TweenEngineOf(gameObject())
      .LocalMove(parent->transform(), shown - glm::vec3(leftOffset, 0, 0), showTime)
      .SetLink(*parent)
      .OnComplete([target, self, shown] {
        if (!target) return;
        target->transform().SetLocalPosition(shown);
        target->SetActive(false);
        if (self) self->hiding_ = false;
      });
}

void HiddenRewardGoal::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
