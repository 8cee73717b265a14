#pragma once
// The gem block: any hit destroys it and pays its gems through the rewarder (twice as
// many with the double-gems perk); it reports one gem block destroyed, never damage. A gem
// block that reaches the bottom row is wasted: it pays nothing and shrinks away.
//
// Template type "CurrencyBlockView"; fields: currencyDestroyEffect, glassEffect, cubeRenderer
// (paths of the objects carrying them), jumpHeight (2).
#include "board/blocks/BlockBaseView.h"
#include "platform/reflect/Field.h"

namespace mg {

class CurrencyBlockDestroyEffect;
class IRewarder;
class IStarsMultiplier;
class KeyGlassEffectView;
class MeshRenderer;

class CurrencyBlockView : public BlockBaseView {
 public:
  /// The information text the wallet records for a gem paid by a block.
  static constexpr const char* kRewardInfo = "StarDestroyed";

  Handle<CurrencyBlockDestroyEffect> currencyDestroyEffect;
  Handle<KeyGlassEffectView> glassEffect;
  float jumpHeight = 2;
  Handle<MeshRenderer> cubeRenderer;

  /// Who pays the gems (set by the factory; notifies "Rewarder").
  IRewarder* Rewarder() const { return rewarder_; }
  void SetRewarder(IRewarder* rewarder);
  /// The double-gems perk (set by the factory; notifies "StarsMultiplier").
  IStarsMultiplier* StarsMultiplier() const { return starsMultiplier_; }
  void SetStarsMultiplier(IStarsMultiplier* multiplier);

  /// Pays the gems and destroys the block: (0, 0, 1). A destroyed block pays nothing more.
  DamageReceivedData ReceiveDamage(std::int64_t damage) override;

  void ApplyDefaultMovement(float evaluation, float spaceJump, glm::vec3 direction) override;
  void ApplyFinalMovement(float evaluation, float spaceJump, glm::vec3 direction) override;
  void PrepareMove(glm::vec3 direction) override;
  void PlayDestroyEffect(bool wasted) override;

  static auto Describe() {
    return mg::Fields(mg::Field("currencyDestroyEffect", &CurrencyBlockView::currencyDestroyEffect),
                      mg::Field("glassEffect", &CurrencyBlockView::glassEffect),
                      mg::Field("jumpHeight", &CurrencyBlockView::jumpHeight),
                      mg::Field("cubeRenderer", &CurrencyBlockView::cubeRenderer));
  }
  void ReadFields(const nlohmann::json& fields) override;

 private:
  void GiveGems();

  IRewarder* rewarder_ = nullptr;
  IStarsMultiplier* starsMultiplier_ = nullptr;
};

}  // namespace mg
