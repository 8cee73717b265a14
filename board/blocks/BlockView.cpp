#include "board/blocks/BlockView.h"

#include <algorithm>

#include "board/blocks/BlockDestroyEffect.h"
#include "board/blocks/BlockReceiveDamageAnimation.h"
#include "board/blocks/BlockViewTexts.h"
#include "board/guns/PaintEffectView.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {

DamageReceivedData BlockView::ReceiveDamage(std::int64_t damage) {
  if (WasDestroyed()) return {0, 0, 0};
  damage = std::max<std::int64_t>(damage, 0);
  const std::int64_t hp = std::max<std::int64_t>(Hp(), 0);
  const std::int64_t dealt = std::min(hp, damage);
  SetHp(hp - dealt);
  if (BlockReceiveDamageAnimation* animation = damageAnimation.Get()) animation->Play(damage);
  if (Hp() == 0) Destroy(false);
  return {dealt, 0, 0};
}

void BlockView::SetPaintEffect(const PaintEffectView& paintEffect, Color color) {
  GameObject* container = paintEffectContainer.Get();
  if (container == nullptr) return;
  const int order = container->transform().ChildCount();
  GameObject& copy = Manager().Instantiate(paintEffect.gameObject(), &container->transform());
  copy.SetActive(true);
  copy.transform().SetPosition(transform().Position() + glm::vec3(0, 0, -1) * 0.505f);
  copy.transform().SetRotation(LookRotation({0, 0, 1}));
  if (auto* splat = copy.GetComponent<PaintEffectView>()) {
    splat->color = color;
    splat->Init(order);
  }
}

void BlockView::ApplyDefaultMovement(float e, float s, glm::vec3 d) {
  ApplyRoll(e, s, d);
  if (BlockViewTexts* labels = texts.Get()) labels->AnimateFade(e);
}

void BlockView::ApplyFinalMovement(float e, float s, glm::vec3 d) { ApplyJump(e, s, d, jumpHeight); }

void BlockView::PrepareMove(glm::vec3 d) {
  BlockViewTexts* labels = texts.Get();
  if (labels == nullptr) return;
  if (d.x != 0) {
    labels->MoveSide();
  } else {
    labels->MoveFWD(d.z);
  }
}

void BlockView::SetStartCellPosition() {
  BlockBaseView::SetStartCellPosition();
  if (BlockViewTexts* labels = texts.Get()) labels->AnimateFade(1);
}

void BlockView::Destroy(bool) {
  if (WasDestroyed()) return;
  BlockBaseView::Destroy(false);
  if (MeshRenderer* cube = cubeRenderer.Get()) cube->SetEnabled(false);
}

void BlockView::PlayDestroyEffect(bool) {
  DisableAnimator();
  if (BlockDestroyEffect* effect = destroyEffect.Get()) effect->PlayEffect(true);
}

void BlockView::InitFallParticles() {
  if (ParticleSystemComponent* particles = fallEffect.Get()) particles->Play();
}

void BlockView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
