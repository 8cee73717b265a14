#pragma once
// The triple gun: each shot sends a centre bullet with the gun's damage and two side
// bullets with `sideDamage` that drift one unit left and right over their first unit of
// flight, into the neighbouring columns.
//
// Template type "TripleGunView"; the fields of GunBaseView and sideDamage.
#include "board/guns/GunBaseView.h"
#include "platform/async/TaskCompletionSource.h"

namespace mg {

class TripleGunView : public GunBaseView {
 public:
  static constexpr const char* kDefaultBullet = "Defenders/Bullets/Triple";

  /// Damage of the two side bullets.
  int sideDamage = 0;
  int SideDamage() const { return sideDamage; }

  Task<void> SingleShot(DamageCallback onDamageDealt, int bulletNumber) override;
  /// Handlers on one bullet; the source completes when that bullet has struck or ended.
  TaskCompletionSource<void> InitBulletTask(BulletView& bullet, DamageCallback onDamageDealt);

  static auto Describe() { return mg::Fields(GunBaseView::Describe(), mg::Field("sideDamage", &TripleGunView::sideDamage)); }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  std::string DefaultBulletPrefab() const override { return kDefaultBullet; }
};

}  // namespace mg
