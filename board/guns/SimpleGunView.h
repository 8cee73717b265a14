#pragma once
// The simple gun: one bullet a shot, stopping at the first block it strikes. Its second,
// third and fourth shots of a turn start beside, above and on the other side of the gun,
// so a volley reads as several shots.
//
// Template type "SimpleGunView"; the fields of GunBaseView.
#include <glm/vec3.hpp>

#include "board/guns/GunBaseView.h"

namespace mg {

class SimpleGunView : public GunBaseView {
 public:
  static constexpr const char* kDefaultBullet = "Defenders/Bullets/Simple";

  Task<void> SingleShot(DamageCallback onDamageDealt, int bulletNumber) override;
  /// The offset of a shot's start point: right, up and left by bulletSpawningShift for
  /// shots 1, 2 and 3; none for the others.
  glm::vec3 ShootingPointShift(int bulletNumber) const;

 protected:
  std::string DefaultBulletPrefab() const override { return kDefaultBullet; }
};

}  // namespace mg
