#pragma once
// The explosive gun: its bullet bursts on the first block it strikes, damaging every
// interactable object within one unit of that block (the block itself included, each
// object once), and paints only the struck block.
//
// Template type "ExplodeGunView"; the fields of GunBaseView and explosionEffect (the
// resource path of a one-off effect made where the bullet bursts, optional).
#include "board/guns/GunBaseView.h"

namespace mg {

class HitObjectView;

class ExplodeGunView : public GunBaseView {
 public:
  static constexpr const char* kDefaultBullet = "Defenders/Bullets/Explode";
  /// Reach of the blast around the struck block's centre.
  static constexpr float kBlastRadius = 1;

  /// A one-off effect made where a bullet bursts; empty for none.
  std::string explosionEffect;

  Task<void> SingleShot(DamageCallback onDamageDealt, int bulletNumber) override;

  static auto Describe() { return mg::Fields(GunBaseView::Describe(), mg::Field("explosionEffect", &ExplodeGunView::explosionEffect)); }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  std::string DefaultBulletPrefab() const override { return kDefaultBullet; }

 private:
  /// Deals damage to what lies within the blast of `struck`, each object once.
  static void Blast(HitObjectView& struck, std::int64_t damage, const DamageCallback& onDamageDealt);
};

}  // namespace mg
