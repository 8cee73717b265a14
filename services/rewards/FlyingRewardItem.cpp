#include "services/rewards/FlyingRewardItem.h"

#include <cmath>

#include "core/helpers/TweenExtensions.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "services/rewards/RewardGoal.h"
#include "services/rewards/UiPoints.h"

namespace mg {

namespace {
glm::vec2 CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

glm::vec2 InsideUnitCircle(IRandomSource* random) {
  if (random == nullptr) return {0, 0};
  const float angle = random->Range(0.0f, 6.2831853f);
  const float radius = std::sqrt(random->Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}
}  // namespace

glm::vec2 FlyingRewardItem::PathPoint(glm::vec2 from, glm::vec2 via, glm::vec2 to, float t) {
  if (t <= 0.5f) return CatmullRom(from, from, via, to, t * 2);
  return CatmullRom(from, via, to, to, (t - 0.5f) * 2);
}

void FlyingRewardItem::Fly(RewardGoal& goal, int n, RewardOptions options) {
  goal_ = Handle<RewardGoal>(goal);
  n_ = n;
  options_ = std::move(options);
  transform().SetLocalScale(glm::vec3(scale));

  const glm::vec3 start3 = transform().LocalPosition();
  const glm::vec2 start{start3.x, start3.y};
  IRandomSource* random = Manager().FindService<IRandomSource>();
  const float swerve = random ? random->Range(deviationRange.x, deviationRange.y) : deviationRange.x;
  const glm::vec2 via = start + InsideUnitCircle(random) * swerve;
  glm::vec2 end = start;
  const auto* parentRect = transform().Parent() ? transform().Parent()->gameObject().GetComponent<RectTransform>() : nullptr;
  if (parentRect != nullptr) end = AnchoredPointIn(*parentRect, {goal.GoalPosition.x, goal.GoalPosition.y});

  TweenEngine& tweens = Extensions::TweenEngineOf(gameObject());
  Handle<FlyingRewardItem> self(*this);
  const float depth = start3.z;
  Tween path = tweens.Value<float>(0.0f, 1.0f, time,
                                   [self, start, via, end, depth](const float& t) {
                                     if (!self) return;
                                     const glm::vec2 at = PathPoint(start, via, end, t);
                                     self->transform().SetLocalPosition({at.x, at.y, depth});
                                   })
                   .SetDelay(delay * static_cast<float>(n))
                   .OnComplete([self] {
                     if (self) self->Arrive();
                   })
                   .SetLink(*this);
  if (moveCurve.Empty())
    path.SetEase(Ease::OutQuad);
  else
    path.SetEase(moveCurve);

  if (auto* group = GetComponent<CanvasGroup>()) {
    group->SetAlpha(0);
    Handle<CanvasGroup> fading(*group);
    Tween fade = tweens.Value<float>(0.0f, 1.0f, 1.0f,
                                     [fading](const float& alpha) {
                                       if (fading) fading->SetAlpha(alpha);
                                     })
                     .SetLink(*this);
    if (alphaCurve.Empty())
      fade.SetEase(Ease::Linear);
    else
      fade.SetEase(alphaCurve);
  }
}

void FlyingRewardItem::Arrive() {
  RewardGoal* goal = goal_.Get();
  if (goal != nullptr) goal->Punch();
  Destroy(&gameObject());
  if (n_ == 0 && options_ && goal != nullptr) {
    RewardOptions options = std::move(*options_);
    options_.reset();
    goal->FinishAnimation(options);
  }
}

void FlyingRewardItem::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
