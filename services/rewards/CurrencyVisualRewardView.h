#pragma once
// The game's currency flights: icons pop up at the start point and fly to the currency's
// target (the gem counter...), or to the end point when no target is bound. The first icon
// to land pays the reward.
// Layout fields: particle (template of one icon, "UI/CurrencyRewardParticle"), delay,
// duration, delayBetweenEachParticle (seconds), moveAnimation, scaleAnimation (easing curves;
// none: in-out-cubic and out-back), startPosition, endPosition (paths of objects).
#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "core/context/InjectableView.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/AnimationCurveJson.h"

namespace mg {

class Transform;
class VisualReward;

class CurrencyVisualRewardView : public InjectableView<CurrencyVisualRewardView> {
 public:
  std::string particle = "UI/CurrencyRewardParticle";
  float delay = 0.1f;
  float duration = 0.6f;
  float delayBetweenEachParticle = 0.08f;
  AnimationCurve moveAnimation;
  AnimationCurve scaleAnimation;
  Handle<GameObject> startPosition;
  Handle<GameObject> endPosition;

  /// Plays the reward's flight towards `target` (null: the end point).
  void Init(std::shared_ptr<VisualReward> visualReward, Transform* target);
  /// The icon count of an amount: the amount itself below 10, else ⌈ln(amount + 1)⌉.
  static int CountFor(double amount);

  static auto Describe() {
    return Fields(Field("particle", &CurrencyVisualRewardView::particle),
                  Field("delay", &CurrencyVisualRewardView::delay),
                  Field("duration", &CurrencyVisualRewardView::duration),
                  Field("delayBetweenEachParticle", &CurrencyVisualRewardView::delayBetweenEachParticle),
                  Field("moveAnimation", &CurrencyVisualRewardView::moveAnimation),
                  Field("scaleAnimation", &CurrencyVisualRewardView::scaleAnimation),
                  Field("startPosition", &CurrencyVisualRewardView::startPosition),
                  Field("endPosition", &CurrencyVisualRewardView::endPosition));
  }
  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
