/*
 * Fires one piercing bullet and ties its flight to a task. Hit can run many times, painting and
 * damaging each object and reporting the damage, while the task completes only on Finished or on a
 * failed hit. Both handlers share the completion source and hold the gun by handle, since a bullet
 * may outlive it.
 */
#include "board/guns/CumulativeGunView.h"

#include <exception>

#include "board/blocks/HitObjectView.h"
#include "board/guns/BulletView.h"
#include "board/guns/PaintEffectView.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/log/Log.h"
#include "platform/world/TrailRenderer.h"

namespace mg {

Task<void> CumulativeGunView::SingleShot(DamageCallback onDamageDealt, int) {
  // Picked once, so bullet, trail and splats match.
  const Color color = PickPaintColor();
  BulletView* bullet = MakeBullet(damage);
  // With no bullet there is nothing to wait for, so the caller gets a finished task.
  if (bullet == nullptr) return Task<void>::CompletedTask();
  bullet->SetColor(color);
  if (TrailRenderer* trail = bullet->Trail()) {
    trail->startColor = color;
    trail->endColor = color;
  } else {
    LogErrorF("Cumulative bullet '{}' has no trail renderer", bullet->gameObject().Name());
  }

  TaskCompletionSource<void> done;
  const Handle<GunBaseView> gun(this);
  bullet->AddHitHandler([done, onDamageDealt, color, gun](HitObjectView& struck, BulletView& self) {
    try {
      if (const PaintEffectView* paint = self.PaintEffect()) struck.SetPaintEffect(*paint, color);
      const DamageReceivedData dealt = struck.ReceiveDamage(self.Damage());
      if (onDamageDealt) onDamageDealt(dealt);
    } catch (...) {
      // A failed hit fails the shot; the bullet has no more to do.
      done.TrySetException(std::current_exception());
      self.ClearHitEvent();
      RetireBullet(gun, self);
    }
  });
  bullet->AddFinishedHandler([done, gun](BulletView& self) {
    done.TrySetResult();
    RetireBullet(gun, self, 0.2f);
  });
  return done.GetTask();
}

}  // namespace mg
