#pragma once
// One flying reward icon: it swerves along a curved path from its start to its goal, fading
// in, and on arrival punches the goal; the first icon of a flight reports the arrival.
// Layout fields: icon (path of the image), moveCurve, alphaCurve (easing curves; none:
// out-quad and linear), time (0.3 s), scale (1), delay (seconds per icon index),
// deviationRange ([min, max] of the swerve, canvas units).
#include <optional>

#include <glm/vec2.hpp>

#include "platform/ui/widgets/Image.h"
#include "core/contracts/RewardOptions.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/AnimationCurveJson.h"

namespace mg {

class RewardGoal;

class FlyingRewardItem : public Component {
 public:
  Handle<Image> icon;
  AnimationCurve moveCurve;
  AnimationCurve alphaCurve;
  float time = 0.3f;
  float scale = 1;
  float delay = 0;
  glm::vec2 deviationRange{0, 0};

  /// The goal, the icon's index in its flight and the options (icon 0 reports with them).
  void Fly(RewardGoal& goal, int n, RewardOptions options);

  /// The point at `t` (0..1) of the Catmull-Rom path through three points, ends held.
  static glm::vec2 PathPoint(glm::vec2 from, glm::vec2 via, glm::vec2 to, float t);

  static auto Describe() {
    return Fields(Field("icon", &FlyingRewardItem::icon), Field("moveCurve", &FlyingRewardItem::moveCurve),
                  Field("alphaCurve", &FlyingRewardItem::alphaCurve), Field("time", &FlyingRewardItem::time),
                  Field("scale", &FlyingRewardItem::scale), Field("delay", &FlyingRewardItem::delay),
                  Field("deviationRange", &FlyingRewardItem::deviationRange));
  }
  void ReadFields(const nlohmann::json& fields) override;

 private:
  void Arrive();

  Handle<RewardGoal> goal_;
  int n_ = 0;
  std::optional<RewardOptions> options_;
};

}  // namespace mg
