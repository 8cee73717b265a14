/*
 * Fires a bullet whose first hit damages everything interactable around the struck object. The hit
 * handler deals the blast, paints the struck object, places the optional effect, settles the
 * shot's task and retires the bullet. A bullet that ends without such a hit settles the task
 * through Finished instead. Field reading removes an unusable effect path beforehand, so the
 * handler need only test for an empty one.
 */
#include "board/guns/ExplodeGunView.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "board/blocks/HitObjectView.h"
#include "board/guns/BulletView.h"
#include "board/guns/HostServicesOf.h"
#include "board/guns/PaintEffectView.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Templates.h"
#include "platform/scene/physics/Physics.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {

// Static, so a bullet still in flight can deal its blast after its gun is gone. onDamageDealt runs
// once per damaged object, not once per blast.
void ExplodeGunView::Blast(HitObjectView& struck, std::int64_t damage, const DamageCallback& onDamageDealt) {
  const std::vector<Collider*> touched =
      host_services::Queries(struck).OverlapSphere(struck.transform().Position(), kBlastRadius);
  // An object with several colliders is still one object: it takes the blast once.
  std::vector<Handle<HitObjectView>> damaged;
  for (Collider* collider : touched) {
    HitObjectView* target = collider->GetComponent<HitObjectView>();
    if (target == nullptr || !target->Interactable()) continue;
    // Entries are handles, so an object destroyed during the blast compares as null and matches no
    // later target.
    const bool seen = std::any_of(damaged.begin(), damaged.end(),
                                  [&](const Handle<HitObjectView>& done) { return done.Get() == target; });
    if (seen) continue;
    damaged.emplace_back(target);
    const DamageReceivedData dealt = target->ReceiveDamage(damage);
    if (onDamageDealt) onDamageDealt(dealt);
  }
}

Task<void> ExplodeGunView::SingleShot(DamageCallback onDamageDealt, int) {
  BulletView* bullet = MakeBullet(damage);
  if (bullet == nullptr) return Task<void>::CompletedTask();

  TaskCompletionSource<void> done;
  Handle<ExplodeGunView> gun(this);
  bullet->AddHitHandler([done, onDamageDealt, gun](HitObjectView& struck, BulletView& self) {
    try {
      Blast(struck, self.Damage(), onDamageDealt);
      // The gun supplies the colour and the effect; if it no longer exists, the splat is white and
      // no effect is made.
      const Color color = gun ? gun->PickPaintColor() : colors::White;
      if (const PaintEffectView* paint = self.PaintEffect()) struck.SetPaintEffect(*paint, color);
      if (gun && !gun->explosionEffect.empty()) {
        GameObject& effect = gun->Manager().Instantiate(gun->explosionEffect);
        effect.transform().SetPosition(self.transform().Position());
      }
      done.TrySetResult();
    } catch (...) {
      // An exception from the damage, the paint or the effect fails the shot's task here and does
      // not escape into the bullet's update.
      done.TrySetException(std::current_exception());
    }
    // Placed after the try block so that the bullet is retired whether the hit succeeded or
    // failed.
    RetireBullet(gun, self);
  });
  bullet->AddFinishedHandler([done, gun](BulletView& self) {
    // Has no effect when the hit has already settled the task.
    done.TrySetResult();
    RetireBullet(gun, self, 0.2f);
  });
  return done.GetTask();
}

void ExplodeGunView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  CheckGunFields();
  if (!explosionEffect.empty() && !Templates::Exists(Resources::Of(Manager()), explosionEffect)) {
    LogErrorF("Explosive gun '{}' names an explosion effect that does not exist ('{}'): none is shown",
              gameObject().Name(), explosionEffect);
    // Cleared so that later hits skip the effect and do not try to instantiate a missing template.
    explosionEffect.clear();
  }
}

}  // namespace mg
