/*
 * Shows a block's burst, hides the listed parts at once and schedules the removal of the whole
 * object.
 */
#include "board/blocks/BlockDestroyEffect.h"

#include "board/blocks/BlockTweens.h"
#include "platform/scene/ComponentFields.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {

void BlockDestroyEffect::PlayEffect(bool actuallyPlayEffect) {
  ParticleSystemComponent* burst = particles.Get();
  if (actuallyPlayEffect && burst != nullptr) {
    // The object is activated before Play, as a template may keep it switched off until now.
    burst->gameObject().SetActive(true);
    burst->Play();
  }
  for (const Handle<GameObject>& object : toOff) {
    if (GameObject* part = object.Get()) part->SetActive(false);
  }
  // Read even when the burst is not played, so removal waits equally long either way; without
  // particles the delay is 0.
  const float lifetime = burst != nullptr ? burst->StartLifetime() : 0.0f;
  Handle<GameObject> self(gameObject());
  BlockTweens(*this).DelayedCall(lifetime, [self] { mg::Destroy(self.Get()); }).SetLink(*this);
}

void BlockDestroyEffect::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
