#pragma once
// The hit-point block, also the boss and the mega boss (their templates differ, and Type
// says which one a block came from). A hit takes hit points down to 0, never below, and a
// block at 0 is destroyed; it is never counted as wasted.
//
// Template type "BlockView"; fields: jumpHeight (2), destroyEffect, fallEffect (optional
// ParticleSystem), cubeRenderer, damageAnimation, paintEffectContainer, texts (paths of the
// objects carrying them), Type ("Attacker" | "Boss" | "MegaBoss").
#include "board/blocks/BlockBaseView.h"
#include "board/blocks/BlockType.h"
#include "platform/reflect/Field.h"

namespace mg {

class BlockDestroyEffect;
class BlockReceiveDamageAnimation;
class BlockViewTexts;
class MeshRenderer;
class ParticleSystemComponent;

class BlockView : public BlockBaseView {
 public:
  float jumpHeight = 2;
  Handle<BlockDestroyEffect> destroyEffect;
  Handle<ParticleSystemComponent> fallEffect;
  Handle<MeshRenderer> cubeRenderer;
  Handle<BlockReceiveDamageAnimation> damageAnimation;
  Handle<GameObject> paintEffectContainer;
  Handle<BlockViewTexts> texts;
  BlockType Type = BlockType::Attacker;

  bool IsBlock() const override { return true; }
  /// Removes min(Hp, damage) hit points and reports that as the damage dealt; the number
  /// shown is the whole hit. A destroyed block takes nothing.
  DamageReceivedData ReceiveDamage(std::int64_t damage) override;
  /// A splat copied from paintEffect on the side facing the defence; later ones draw over earlier ones.
  void SetPaintEffect(const PaintEffectView& paintEffect, Color color) override;

  void ApplyDefaultMovement(float evaluation, float spaceJump, glm::vec3 direction) override;
  void ApplyFinalMovement(float evaluation, float spaceJump, glm::vec3 direction) override;
  void PrepareMove(glm::vec3 direction) override;
  void SetStartCellPosition() override;
  /// Destroys the block as not wasted, whatever is asked, and hides its cube.
  void Destroy(bool wasted) override;
  void PlayDestroyEffect(bool wasted) override;
  void InitFallParticles() override;

  static auto Describe() {
    return mg::Fields(mg::Field("jumpHeight", &BlockView::jumpHeight),
                      mg::Field("destroyEffect", &BlockView::destroyEffect),
                      mg::Field("fallEffect", &BlockView::fallEffect),
                      mg::Field("cubeRenderer", &BlockView::cubeRenderer),
                      mg::Field("damageAnimation", &BlockView::damageAnimation),
                      mg::Field("paintEffectContainer", &BlockView::paintEffectContainer),
                      mg::Field("texts", &BlockView::texts),
                      mg::Field("Type", &BlockView::Type));
  }
  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
