#pragma once
// The cumulative gun: its bullet pierces every block of its column, leaving a coloured
// trail, and ends at the wall behind them (or when its life runs out).
//
// Template type "CumulativeGunView"; the fields of GunBaseView. Its bullet template carries
// a CumulativeBulletView and a TrailRenderer below it.
#include "board/guns/GunBaseView.h"

namespace mg {

class CumulativeGunView : public GunBaseView {
 public:
  static constexpr const char* kDefaultBullet = "Defenders/Bullets/Cumulative";

  Task<void> SingleShot(DamageCallback onDamageDealt, int bulletNumber) override;

 protected:
  std::string DefaultBulletPrefab() const override { return kDefaultBullet; }
};

}  // namespace mg
