/*
 * Fires one bullet per shot, with a start point that depends on the shot's index in the turn.
 */
#include "board/guns/SimpleGunView.h"

#include <exception>

#include "board/blocks/HitObjectView.h"
#include "board/guns/BulletView.h"
#include "board/guns/PaintEffectView.h"
#include "platform/world/TrailRenderer.h"

namespace mg {

glm::vec3 SimpleGunView::ShootingPointShift(int bulletNumber) const {
  switch (bulletNumber) {
    case 1:
      return {bulletSpawningShift, 0, 0};
    case 2:
      return {0, bulletSpawningShift, 0};
    case 3:
      return {-bulletSpawningShift, 0, 0};
    default:
      return {0, 0, 0};
  }
}

Task<void> SimpleGunView::SingleShot(DamageCallback onDamageDealt, int bulletNumber) {
  // The colour is picked once and captured by value, so the bullet and the splat it leaves match.
  const Color color = PickPaintColor();
  BulletView* bullet = MakeBullet(damage);
  // A shot without a bullet counts as done, so the volley carries on.
  if (bullet == nullptr) return Task<void>::CompletedTask();
  // MakeBullet has already detached the bullet, so the shift follows the world axes, not the gun's
  // rotation. With a shift of 0.5, shot 1 starts 0.5 further along x.
  bullet->transform().SetPosition(bullet->transform().Position() + ShootingPointShift(bulletNumber));
  // Its trail starts where the shot does, not at the gun it was shifted from.
  if (TrailRenderer* trail = bullet->Trail()) trail->Clear();
  bullet->SetColor(color);

  return StopAtFirstStrike(*bullet, Handle<GunBaseView>(this), std::move(onDamageDealt), [color] { return color; })
      .GetTask();
}

}  // namespace mg
