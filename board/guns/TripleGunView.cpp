/*
 * Fires a centre bullet and two side bullets per shot, the side ones carrying sideDamage and
 * drifting one unit left or right. The shot ends when all the bullets that could be made have
 * struck or ended.
 */
#include "board/guns/TripleGunView.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "board/blocks/HitObjectView.h"
#include "board/guns/BulletView.h"
#include "board/guns/HostServicesOf.h"
#include "board/guns/PaintEffectView.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {

Task<void> TripleGunView::SingleShot(DamageCallback onDamageDealt, int) {
  BulletView* centre = MakeBullet(damage);
  BulletView* left = MakeBullet(sideDamage);
  BulletView* right = MakeBullet(sideDamage);
  std::vector<Task<void>> tasks;
  TweenEngine& tweens = host_services::Tweens(*this);
  for (BulletView* bullet : {centre, left, right}) {
    if (bullet == nullptr) continue;
    tasks.push_back(InitBulletTask(*bullet, onDamageDealt).GetTask());
    if (bullet == centre) continue;
    // The side bullets reach the neighbouring columns while they fly their first unit.
    const float drift = bullet == left ? -1.0f : 1.0f;
    // Time to fly one unit: at speed 4 the drift takes 0.25 s. A bullet without speed gets 0
    // instead of a division by zero.
    const float oneUnit = bullet->Speed() > 0 ? 1.0f / bullet->Speed() : 0.0f;
    Transform& placement = bullet->transform();
    tweens.MoveX(placement, drift, oneUnit).SetRelative();
  }
  return WhenAll(tasks);
}

TaskCompletionSource<void> TripleGunView::InitBulletTask(BulletView& bullet, DamageCallback onDamageDealt) {
  // The handle has this class's type because C++ does not let it call the protected PickPaintColor
  // through a GunBaseView. The colour is picked at the strike, so bullets of one shot can paint
  // differently.
  const Handle<TripleGunView> gun(this);
  return StopAtFirstStrike(bullet, Handle<GunBaseView>(this), std::move(onDamageDealt),
                           [gun] { return gun ? gun->PickPaintColor() : colors::White; });
}

void TripleGunView::ReadFields(const nlohmann::json& fields) {
  // This override replaces the base version, so it must call CheckGunFields itself; sideDamage is
  // unknown to that check and is mended here.
  ReadComponentFields(fields, *this);
  CheckGunFields();
  if (sideDamage < 0) {
    LogErrorF("Triple gun '{}' has side damage {}: 0 is used", gameObject().Name(), sideDamage);
    sideDamage = 0;
  }
}

}  // namespace mg
