#include "services/rewards/CurrencyVisualRewardView.h"

#include <cmath>
#include <exception>

#include "core/helpers/TweenExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "services/economy/MoneyVmExtensions.h"
#include "services/rewards/UiPoints.h"
#include "services/rewards/VisualReward.h"

namespace mg {

int CurrencyVisualRewardView::CountFor(double amount) {
  const double whole = std::trunc(amount);
  if (amount < 10) return whole > 0 ? static_cast<int>(whole) : 0;
  return static_cast<int>(std::ceil(std::log(static_cast<float>(whole) + 1.0f)));
}

void CurrencyVisualRewardView::Init(std::shared_ptr<VisualReward> visualReward, Transform* target) {
  const auto& reward = visualReward->Reward();
  const int count = CountFor(reward->GetAmount().Value());
  const auto* layer = GetComponent<RectTransform>();
  const auto anchored = [layer](const Transform* at) -> glm::vec2 {
    if (at == nullptr || layer == nullptr) return {0, 0};
    return AnchoredPointIn(*layer, ScreenPointOf(*at));
  };
  const glm::vec2 from = anchored(startPosition ? &startPosition->transform() : nullptr);
  const glm::vec2 to = anchored(target ? target : (endPosition ? &endPosition->transform() : nullptr));
  const std::string icon = MoneyVmExtensions::IconOf(reward->CurrencyType());
  if (count <= 0) {
    // No icon would ever land: paid now rather than at the next start.
    visualReward->GiveReward();
    return;
  }
  TweenEngine& tweens = Extensions::TweenEngineOf(gameObject());
  for (int i = 0; i < count; ++i) {
    GameObject* made = nullptr;
    try {
      made = &Manager().Instantiate(particle, &transform());
    } catch (const std::exception& error) {
      LogErrorF("A currency reward icon cannot be made: {}", error.what());
      if (i == 0) visualReward->GiveReward();
      return;
    }
    GameObject& object = *made;
    if (auto* image = object.GetComponent<Image>(); image && !icon.empty()) image->SetSprite(icon);
    object.transform().SetLocalPosition({from.x, from.y, 0});
    object.transform().SetLocalScale(glm::vec3(0));
    object.SetActive(true);
    const float wait = delay + delayBetweenEachParticle * static_cast<float>(i);
    Tween grow = tweens.Scale(object.transform(), 1.0f, duration).SetDelay(wait).SetLink(object);
    if (scaleAnimation.Empty())
      grow.SetEase(Ease::OutBack);
    else
      grow.SetEase(scaleAnimation);
    Handle<GameObject> handle(object);
    Tween move = tweens.LocalMove(object.transform(), {to.x, to.y, 0}, duration)
                     .SetDelay(wait)
                     .SetLink(object)
                     .OnComplete([handle, visualReward] {
                       visualReward->GiveReward();
                       if (handle) Destroy(handle.Get());
                     });
    if (moveAnimation.Empty())
      move.SetEase(Ease::InOutCubic);
    else
      move.SetEase(moveAnimation);
  }
}

void CurrencyVisualRewardView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
