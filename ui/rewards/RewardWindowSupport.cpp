/*
 * Builds gem rewards and delays buttons for reward windows. ShowAfter hides the button at once and
 * leaves showing it to the ShowLater coroutine, which is bound to the owner's lifetime.
 */
#include "ui/rewards/RewardWindowSupport.h"

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/Currencies.h"
#include "platform/async/Routine.h"
#include "services/rewards/VisualReward.h"

namespace mg {

std::shared_ptr<VisualReward> PrepareGemReward(IRewarder& rewarder, int amount, std::string info) {
  auto reward = std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(amount)), std::move(info), false);
  auto visual = std::make_shared<VisualReward>();
  visual->Init(std::move(reward), rewarder);
  return visual;
}

namespace {
Routine ShowLater(Handle<GameObject> button, float seconds) {
  co_await WaitSeconds{seconds};
  // Looked up again after the wait, since the button may be gone by then.
  if (GameObject* object = button.Get()) object->SetActive(true);
}
}  // namespace

void ShowAfter(ICoroutineProvider& coroutines, const Component& owner, const Handle<GameObject>& button, float seconds) {
  GameObject* object = button.Get();
  // Without a button nothing is hidden and no coroutine starts.
  if (object == nullptr) return;
  object->SetActive(false);
  coroutines.StartCoroutine(owner.GetLifetime().Watch(), ShowLater(button, seconds));
}

}  // namespace mg
