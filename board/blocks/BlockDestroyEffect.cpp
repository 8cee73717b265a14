#include "board/blocks/BlockDestroyEffect.h"

#include "board/blocks/BlockFields.h"
#include "board/blocks/BlockTweens.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {

void BlockDestroyEffect::PlayEffect(bool actuallyPlayEffect) {
  ParticleSystemComponent* burst = particles.Get();
  if (actuallyPlayEffect && burst != nullptr) {
    burst->gameObject().SetActive(true);
    burst->Play();
  }
  for (const Handle<GameObject>& object : toOff) {
    if (GameObject* part = object.Get()) part->SetActive(false);
  }
  const float lifetime = burst != nullptr ? burst->StartLifetime() : 0.0f;
  Handle<GameObject> self(gameObject());
  BlockTweens(*this).DelayedCall(lifetime, [self] { mg::Destroy(self.Get()); }).SetLink(*this);
}

void BlockDestroyEffect::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  block_fields::ReadComponent(reader, "particles", particles);
  block_fields::Read(reader, transform(), "toOff", toOff);
  reader.Finish();
}

}  // namespace mg
