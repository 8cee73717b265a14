/*
 * Keeps one landing target per currency and starts currency flights towards it. A flight needs the
 * scene's view; without one the reward pays itself immediately. Targets are held as raw pointers,
 * so a target must be unbound before it is destroyed.
 */
#include "services/rewards/RewardVisualEffectsManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "services/rewards/CurrencyVisualRewardView.h"
#include "services/rewards/VisualReward.h"

namespace mg {

namespace {
constexpr const char* kNoTarget = "This object cannot be reward target";
}

void RewardVisualEffectsManager::Bind(const ICurrencyType& currency, IVisualRewardTarget* target) {
  if (target == nullptr) {
    LogError(kNoTarget);
    return;
  }
  for (auto& entry : targets_) {
    // Currencies are compared by address, so each must be a single shared instance.
    if (entry.first != &currency) continue;
    entry.second = target;
    return;
  }
  targets_.emplace_back(&currency, target);
}

void RewardVisualEffectsManager::UnBind(const ICurrencyType& currency, IVisualRewardTarget* target) {
  // A null target is only logged; the currency's entry is still removed below.
  if (target == nullptr) LogError(kNoTarget);
  std::erase_if(targets_, [&](const auto& entry) { return entry.first == &currency; });
}

IVisualRewardTarget* RewardVisualEffectsManager::TargetOf(const ICurrencyType& currency) const {
  for (const auto& [type, target] : targets_)
    if (type == &currency) return target;
  return nullptr;
}

Transform* RewardVisualEffectsManager::GetTarget(const ICurrencyType& currency) const {
  IVisualRewardTarget* target = TargetOf(currency);
  return target ? &target->Target() : nullptr;
}

void RewardVisualEffectsManager::Reward(std::shared_ptr<VisualReward> visualReward) {
  if (!visualReward || !visualReward->Reward()) return;
  CurrencyVisualRewardView* view = View.Value();
  if (view == nullptr || !view->IsBoundAsView()) {
    visualReward->GiveReward();
    return;
  }
  // Looked up before the next call, whose move empties visualReward. The result is null when no
  // target is bound.
  Transform* target = GetTarget(visualReward->Reward()->CurrencyType());
  view->Init(std::move(visualReward), target);
}

}  // namespace mg
