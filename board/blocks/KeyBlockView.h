#pragma once
// The key block: any hit destroys it and wins a key (reported, not added: the game mode
// adds it to the spawn slot). The key flies up and over to the spawn slot; a key with
// nowhere to go (the block reached the bottom row, or the slot's lock is already complete)
// is wasted: it bursts and the block shrinks away.
//
// Template type "KeyBlockView"; fields: destroyEffect, fallEffect (optional), cubeRenderer,
// keyRenderer, paintEffectContainer, glassEffect, key (paths), flowUpHeight (2.5),
// flowUpDuration (0.5 s), easing (OutQuint), flyEasing (OutQuint).
#include "board/blocks/BlockBaseView.h"
#include "platform/reflect/Field.h"
#include "platform/tween/Ease.h"

namespace mg {

class BlockDestroyEffect;
class IDefenderSpawnProvider;
class KeyGlassEffectView;
class MeshRenderer;
class ParticleSystemComponent;

class KeyBlockView : public BlockBaseView {
 public:
  Handle<BlockDestroyEffect> destroyEffect;
  Handle<ParticleSystemComponent> fallEffect;
  Handle<MeshRenderer> cubeRenderer;
  Handle<MeshRenderer> keyRenderer;
  Handle<GameObject> paintEffectContainer;
  Handle<KeyGlassEffectView> glassEffect;
  Handle<GameObject> key;
  float flowUpHeight = 2.5f;
  float flowUpDuration = 0.5f;
  Ease easing = Ease::OutQuint;
  Ease flyEasing = Ease::OutQuint;

  /// The spawn slot the key flies to (set by the factory).
  IDefenderSpawnProvider* DefenderSpawner() const { return defenderSpawner_; }
  void SetDefenderSpawner(IDefenderSpawnProvider* spawner) { defenderSpawner_ = spawner; }

  /// Destroys the block: (0, 1, 0). A destroyed block wins nothing more.
  DamageReceivedData ReceiveDamage(std::int64_t damage) override;

  void ApplyDefaultMovement(float evaluation, float spaceJump, glm::vec3 direction) override;
  void PrepareMove(glm::vec3 direction) override;
  void PlayDestroyEffect(bool wasted) override;
  void InitFallParticles() override;

  /// The flying key, while it flies.
  const Handle<GameObject>& KeyCopy() const { return keyCopy; }
  bool KeyWasted() const { return keyWasted; }

  static auto Describe() {
    return mg::Fields(mg::Field("destroyEffect", &KeyBlockView::destroyEffect),
                      mg::Field("fallEffect", &KeyBlockView::fallEffect),
                      mg::Field("cubeRenderer", &KeyBlockView::cubeRenderer),
                      mg::Field("keyRenderer", &KeyBlockView::keyRenderer),
                      mg::Field("paintEffectContainer", &KeyBlockView::paintEffectContainer),
                      mg::Field("glassEffect", &KeyBlockView::glassEffect),
                      mg::Field("key", &KeyBlockView::key),
                      mg::Field("flowUpHeight", &KeyBlockView::flowUpHeight),
                      mg::Field("flowUpDuration", &KeyBlockView::flowUpDuration),
                      mg::Field("easing", &KeyBlockView::easing),
                      mg::Field("flyEasing", &KeyBlockView::flyEasing));
  }
  void ReadFields(const nlohmann::json& fields) override;

 private:
  void StartKeyFlight();

  IDefenderSpawnProvider* defenderSpawner_ = nullptr;
  Handle<GameObject> keyCopy;
  bool keyWasted = false;
};

}  // namespace mg
