#include "services/rewards/VisualRewarder.h"

#include <algorithm>
#include <exception>

#include "core/contracts/CurrencyReward.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "services/economy/MoneyVmExtensions.h"
#include "services/rewards/FlyingRewardItem.h"
#include "services/rewards/UiPoints.h"

namespace mg {

void VisualRewarder::BoundViewStart() {
  goals_.clear();
  hiddenGoals_.clear();
  for (RewardGoal* goal : Manager().FindObjectsOfType<RewardGoal>()) {
    (goal->IsHidden() ? hiddenGoals_ : goals_).emplace_back(*goal);
  }
  for (auto* list : {&goals_, &hiddenGoals_})
    for (Handle<RewardGoal>& goal : *list)
      if (goal) goal->Init();
}

RewardVisualOptions VisualRewarder::PrepareVisualOptionsFor(const IReward& reward) const {
  RewardVisualOptions options;
  options.AmountText = reward.RewardPrefix() + reward.GetAmount().ToString() + "$";
  options.Icon = reward.Icon();
  if (options.Icon.empty()) {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward))
      options.Icon = MoneyVmExtensions::IconOf(currency->CurrencyType());
  }
  options.ParticlesCount = reward.Particles();
  auto item = std::find_if(rewards.begin(), rewards.end(),
                           [&](const RewardOptionsItem& entry) { return entry.Type == reward.Type(); });
  if (item == rewards.end()) return options;
  const double amount = reward.GetAmount().Value();
  const double full = item->MaxExplosionWhen;
  options.NormalizedAmount = full > 0 ? static_cast<float>(std::clamp(amount / full, 0.0, 1.0)) : 1.0f;
  options.ParticlesMaterial = item->Particles;
  options.ParticlesCount = ParticlesCountFor(item->CountType, amount, options.ParticlesCount);
  if (!item->Icon.empty()) options.Icon = item->Icon;
  return options;
}

RewardGoal* VisualRewarder::GoalFor(const IReward& reward) const {
  for (const Handle<RewardGoal>& goal : goals_) {
    if (!goal || !goal->CanAccept(reward)) continue;
    if (goal->gameObject().ActiveInHierarchy()) return goal.Get();
    break;
  }
  for (const Handle<RewardGoal>& goal : hiddenGoals_)
    if (goal && goal->CanAccept(reward)) return goal.Get();
  return nullptr;
}

void VisualRewarder::GiveRewardWithParticles(RewardOptions options, std::function<void(RewardOptions)> arrived) {
  if (!options.Reward) return;
  const RewardVisualOptions look = PrepareVisualOptionsFor(*options.Reward);
  RewardGoal* goal = GoalFor(*options.Reward);
  if (goal == nullptr) {
    arrived(std::move(options));
    return;
  }
  goal->OnAnimationStart();
  goal->SetAnimationCompleted([arrived](const RewardOptions& landed) { arrived(landed); });

  const auto* layer = GetComponent<RectTransform>();
  const glm::vec2 start = layer ? AnchoredPointIn(*layer, {options.Particles.Position.x, options.Particles.Position.y})
                                : glm::vec2(options.Particles.Position);
  int made = 0;
  for (int i = 0; i < look.ParticlesCount; ++i) {
    try {
      GameObject& icon = Manager().Instantiate(flyingItemPrefab, &transform());
      icon.transform().SetLocalPosition({start.x, start.y, 0});
      auto* item = icon.GetComponent<FlyingRewardItem>();
      if (item == nullptr) {
        Destroy(&icon);
        LogErrorF("{} holds no FlyingRewardItem", flyingItemPrefab);
        break;
      }
      if (Image* image = item->icon.Get(); image && !look.Icon.empty()) image->SetSprite(look.Icon);
      item->Fly(*goal, i, options);
      ++made;
    } catch (const std::exception& error) {
      LogErrorF("A reward icon cannot be made: {}", error.what());
      break;
    }
  }
  // Without a first icon nothing would report the landing: the reward is paid now rather
  // than waiting for the next start.
  if (made == 0) {
    goal->SetAnimationCompleted(nullptr);
    arrived(std::move(options));
  }
}

void VisualRewarder::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
