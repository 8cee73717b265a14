#include "board/blocks/KeyBlockView.h"

#include "board/blocks/BlockDestroyEffect.h"
#include "board/blocks/BlockTweens.h"
#include "board/blocks/IDefenderSpawnProvider.h"
#include "board/blocks/KeyGlassEffectView.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {

DamageReceivedData KeyBlockView::ReceiveDamage(std::int64_t) {
  if (WasDestroyed()) return {0, 0, 0};
  Destroy(false);
  return {0, 1, 0};
}

void KeyBlockView::ApplyDefaultMovement(float e, float s, glm::vec3 d) {
  ApplyRoll(e, s, d);
  if (KeyGlassEffectView* glass = glassEffect.Get()) glass->AnimateFade(e);
}

void KeyBlockView::PrepareMove(glm::vec3 d) {
  if (KeyGlassEffectView* glass = glassEffect.Get()) glass->MoveNext(d);
}

void KeyBlockView::PlayDestroyEffect(bool wasted) {
  // Without a spawn slot the key has nowhere to fly either.
  keyWasted = wasted || defenderSpawner_ == nullptr || defenderSpawner_->SpawnActualUnlocked();
  DisableAnimator();
  if (MeshRenderer* cube = cubeRenderer.Get()) cube->SetEnabled(false);
  if (BlockDestroyEffect* effect = destroyEffect.Get()) effect->PlayEffect(keyWasted);
  if (keyWasted) {
    if (MeshRenderer* model = keyRenderer.Get()) model->SetEnabled(false);
    ShrinkAway(0.5f, false);
  } else {
    StartKeyFlight();
  }
  if (GameObject* model = key.Get()) model->SetActive(false);
}

void KeyBlockView::StartKeyFlight() {
  GameObject* model = key.Get();
  if (model == nullptr) return;
  GameObject& copy = Manager().Instantiate(*model, transform().Parent());
  copy.transform().SetPosition(transform().Position());
  keyCopy = Handle<GameObject>(copy);

  // The flight outlives the block (its destroy effect removes it meanwhile), so it keeps
  // only what it needs: the copy, the slot (a board service) and the timings.
  TweenEngine& tweens = BlockTweens(*this);
  Handle<GameObject> flying = keyCopy;
  IDefenderSpawnProvider* slot = defenderSpawner_;
  const float rise = flowUpDuration;
  const Ease ease = flyEasing;
  tweens.MoveY(copy.transform(), flowUpHeight, flowUpDuration)
      .SetRelative()
      .SetEase(easing)
      .OnComplete([flying, slot, rise, ease, &tweens] {
        GameObject* object = flying.Get();
        if (object == nullptr) return;
        const float total = slot->KeyFlyAnimationDuration();
        const float duration = total - rise > 0 ? total - rise : total;
        tweens.Jump(object->transform(), slot->GetSpawnPosition(), 4, 1, duration)
            .SetEase(ease)
            .OnComplete([flying] { mg::Destroy(flying.Get()); });
      });
}

void KeyBlockView::InitFallParticles() {
  if (ParticleSystemComponent* particles = fallEffect.Get()) particles->Play();
}

void KeyBlockView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
