#include "board/guns/SimpleGunView.h"

#include <exception>

#include "board/blocks/HitObjectView.h"
#include "board/guns/BulletView.h"
#include "board/guns/PaintEffectView.h"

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
  const Color color = PickPaintColor();
  BulletView* bullet = MakeBullet(damage);
  if (bullet == nullptr) return Task<void>::CompletedTask();
  bullet->transform().SetPosition(bullet->transform().Position() + ShootingPointShift(bulletNumber));
  bullet->SetColor(color);

  TaskCompletionSource<void> done;
  bullet->AddFinishedHandler([done](BulletView& self) {
    done.TrySetResult();
    DestroyBullet(self, 0.2f);
  });
  bullet->AddHitHandler([done, onDamageDealt, color](HitObjectView& struck, BulletView& self) {
    try {
      if (const PaintEffectView* paint = self.PaintEffect()) struck.SetPaintEffect(*paint, color);
      const DamageReceivedData dealt = struck.ReceiveDamage(self.Damage());
      if (onDamageDealt) onDamageDealt(dealt);
      done.TrySetResult();
    } catch (...) {
      done.TrySetException(std::current_exception());
    }
    DestroyBullet(self);
  });
  return done.GetTask();
}

}  // namespace mg
