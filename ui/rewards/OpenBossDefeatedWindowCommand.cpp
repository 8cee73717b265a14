#include "ui/rewards/OpenBossDefeatedWindowCommand.h"

#include "core/contracts/IDailyChallengeModeInfo.h"
#include "ui/menus/RateUsWindow.h"
#include "ui/rewards/BossDefeatedWindow.h"

namespace mg {

void OpenBossDefeatedWindowCommand::Execute() {
  CoroutineProvider->StartCoroutine(Open(std::static_pointer_cast<OpenBossDefeatedWindowCommand>(shared_from_this())));
}

bool OpenBossDefeatedWindowCommand::DailyGoalAtHand() {
  if (GameMode->Mode() != mg::GameMode::DailyChallenge) return false;
  auto daily = GetInjector().TryGet<IDailyChallengeModeInfo>();
  if (!daily) return false;
  // Once the boss completed the goal the checker is gone and the progress reads 0: the
  // completion itself also keeps the windows shut, so none opens over the completed window.
  return daily->GoalCompleted() || daily->GoalProgress() >= daily->GoalTarget() - 1;
}

Routine OpenBossDefeatedWindowCommand::Open(std::shared_ptr<OpenBossDefeatedWindowCommand> self) {
  co_await NextUpdate{};
  if (self->DailyGoalAtHand()) co_return;
  if (self->InGameRewardsConfig->BossDefeatedRewards.Enabled) {
    self->UiBuilder->CreateWindowWithOptions<BossDefeatedWindow>(std::get<0>(self->GetPayload()), UiRootType::Local);
  }
  PrefsStoredValue<bool> rateUsShowed(*self->Preferences, kRateUsShowedKey, false);
  if (rateUsShowed.Value()) co_return;
  if (self->EndlessModeInfo->Wave() < self->TutorialConfig->RateUsConfig.Turn) co_return;
  rateUsShowed.Value(true);
  self->Preferences->Save();
  self->RateUsWindowOpened->Dispatch();
  self->UiBuilder->CreateWindow<RateUsWindow>(UiRootType::Local);
}

}  // namespace mg
