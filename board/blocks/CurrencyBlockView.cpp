#include "board/blocks/CurrencyBlockView.h"

#include <memory>

#include "board/blocks/CurrencyBlockDestroyEffect.h"
#include "board/blocks/KeyGlassEffectView.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/CurrencyReward.h"
#include "core/contracts/IRewarder.h"
#include "core/contracts/IStarsMultiplier.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

void CurrencyBlockView::SetRewarder(IRewarder* rewarder) {
  if (rewarder_ == rewarder) return;
  rewarder_ = rewarder;
  OnPropertyChanged("Rewarder");
}

void CurrencyBlockView::SetStarsMultiplier(IStarsMultiplier* multiplier) {
  if (starsMultiplier_ == multiplier) return;
  starsMultiplier_ = multiplier;
  OnPropertyChanged("StarsMultiplier");
}

DamageReceivedData CurrencyBlockView::ReceiveDamage(std::int64_t) {
  if (WasDestroyed()) return {0, 0, 0};
  GiveGems();
  Destroy(false);
  return {0, 0, 1};
}

void CurrencyBlockView::GiveGems() {
  if (rewarder_ == nullptr) {
    LogErrorF("Gem block '{}' has no rewarder: its gems are not paid", gameObject().Name());
    return;
  }
  const int amount = starsMultiplier_ != nullptr && starsMultiplier_->IsActive() ? 2 : 1;
  auto reward = std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(amount)), kRewardInfo, false);
  RewardOptions options(std::move(reward));
  if (CameraComponent* camera = CameraComponent::Main(Manager())) {
    options.Particles = OptionalPosition::AtPosition(camera->GetCamera(), transform().Position());
  }
  rewarder_->GiveReward(std::move(options));
}

void CurrencyBlockView::ApplyDefaultMovement(float e, float s, glm::vec3 d) {
  ApplyRoll(e, s, d);
  if (KeyGlassEffectView* glass = glassEffect.Get()) glass->AnimateFade(e);
}

void CurrencyBlockView::ApplyFinalMovement(float e, float s, glm::vec3 d) { ApplyJump(e, s, d, jumpHeight); }

void CurrencyBlockView::PrepareMove(glm::vec3 d) {
  if (KeyGlassEffectView* glass = glassEffect.Get()) glass->MoveNext(d);
}

void CurrencyBlockView::PlayDestroyEffect(bool wasted) {
  DisableAnimator();
  if (MeshRenderer* cube = cubeRenderer.Get()) cube->SetEnabled(false);
  if (wasted) {
    ShrinkAway(0.5f, true);
    return;
  }
  if (CurrencyBlockDestroyEffect* effect = currencyDestroyEffect.Get()) {
    effect->count = Currency();
    effect->PlayEffect(true);
  }
}

void CurrencyBlockView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
