/*
 * Runs a gun's turn and keeps the bullets it fires. Fire starts the RunVolley coroutine, which for
 * each shot waits, plays the shot particles and calls the family's SingleShot, then awaits the
 * shots together. A family takes bullets from MakeBullet and can wire them with StopAtFirstStrike;
 * an ended bullet comes back through RetireBullet and Recycle. A bullet's handle moves between
 * flying_ and idle_, and callbacks that may run later hold handles, since gun or bullet can be
 * destroyed first.
 */
#include "board/guns/GunBaseView.h"

#include "board/guns/PaintEffectView.h"

#include "board/blocks/HitObjectView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "board/guns/BulletView.h"
#include "platform/scene/ComponentFields.h"
#include "board/guns/HostServicesOf.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Timers.h"
#include "platform/async/WhenAll.h"
#include "platform/log/Log.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Templates.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {
namespace {

// The gun is re-checked after every wait: a defender merged, sold or cleared away
// mid-volley fires no more, and the shots it made end with their bullets.
Task<void> RunVolley(Handle<GunBaseView> gun, Timers& timers, GunBaseView::DamageCallback onDamageDealt,
                     GunBaseView::ShotCallback onShot) {
  // Count and wait are read once, so a SetDamage during the volley does not change how many shots
  // it has left.
  const int shots = gun->ShotsCount();
  const double wait = gun->ShotWaitSeconds();
  std::vector<Task<void>> shotTasks;
  shotTasks.reserve(static_cast<std::size_t>(shots));
  for (int i = 0; i < shots; ++i) {
    co_await timers.DelaySeconds(wait, TimerTime::Scaled);
    GunBaseView* live = gun.Get();
    if (live == nullptr) break;
    if (ParticleSystemComponent* particles = live->shotParticles.Get()) particles->Play();
    // The shot's task is stored, not awaited, so shots overlap: the next wait starts while this
    // bullet may still be flying.
    shotTasks.push_back(live->SingleShot(onDamageDealt, i));
    if (onShot) onShot();
  }
  co_await WhenAll(shotTasks);
}

}  // namespace

void GunBaseView::SetDamage(std::int64_t newDamage, int newShotsCount) {
  damage = newDamage;
  shotsCount = std::max(0, newShotsCount);
}

double GunBaseView::ShotWaitSeconds() const {
  // The rounding works on the float's exact value: 0.2f is stored slightly above 0.2, giving
  // 200.000003 ms, which rounds up to 201, a wait of 0.201 s. A negative delay counts as 0.
  return std::ceil(static_cast<double>(std::max(0.0f, shotDelay)) * 1000.0) / 1000.0;
}

Task<void> GunBaseView::Fire(DamageCallback onDamageDealt, ShotCallback onShot) {
  if (shotsCount <= 0) return Task<void>::CompletedTask();
  // The coroutine gets a handle instead of `this`, because it can still be suspended when the gun
  // is destroyed.
  return RunVolley(Handle<GunBaseView>(this), host_services::GameTimers(*this), std::move(onDamageDealt),
                   std::move(onShot));
}

std::vector<BulletView*> GunBaseView::LiveBullets() const {
  std::vector<BulletView*> live;
  // Handles of destroyed bullets stay in the list until MakeBullet or Recycle prunes it, so they
  // are skipped here.
  for (const Handle<BulletView>& bullet : flying_) {
    if (BulletView* b = bullet.Get()) live.push_back(b);
  }
  return live;
}

int GunBaseView::IdleBullets() const {
  return static_cast<int>(std::count_if(idle_.begin(), idle_.end(), [](const Handle<BulletView>& b) { return b.Valid(); }));
}

BulletView* GunBaseView::NewBullet() {
  GameObject& object = Manager().Instantiate(bulletPrefab, &transform(), false);
  BulletView* bullet = object.GetComponent<BulletView>();
  if (bullet == nullptr) {
    LogErrorF("Bullet template '{}' of gun '{}' has no BulletView", bulletPrefab, gameObject().Name());
    Destroy(&object);
    return nullptr;
  }
  const Transform& placed = object.transform();
  // The template's placement is noted before MakeBullet detaches the bullet. A kept bullet was
  // once built here, so these values are set by the time one is reused.
  bulletPosition_ = placed.LocalPosition();
  bulletRotation_ = placed.LocalRotation();
  bulletScale_ = placed.LocalScale();
  Handle<GunBaseView> gun(this);
  bullet->SetRecycler([gun](BulletView& self) { RetireBullet(gun, self); });
  return bullet;
}

BulletView* GunBaseView::MakeBullet(std::int64_t bulletDamage) {
  std::erase_if(flying_, [](const Handle<BulletView>& bullet) { return !bullet.Valid(); });
  // Pruning first guarantees that the handle taken from the back of idle_ below still resolves.
  std::erase_if(idle_, [](const Handle<BulletView>& bullet) { return !bullet.Valid(); });
  BulletView* bullet = nullptr;
  if (!idle_.empty()) {
    bullet = idle_.back().Get();
    idle_.pop_back();
    // A kept bullet lies where its last flight ended. Putting it back under the gun with the
    // template's local placement gives the start pose for where the gun stands now, and the
    // detaching below keeps that pose.
    Transform& placement = bullet->transform();
    placement.SetParent(&transform(), false);
    placement.SetLocalPosition(bulletPosition_);
    placement.SetLocalRotation(bulletRotation_);
    placement.SetLocalScale(bulletScale_);
  } else {
    bullet = NewBullet();
    if (bullet == nullptr) return nullptr;
  }
  bullet->BeginShot(bulletDamage);
  bullet->gameObject().SetActive(true);
  bullet->transform().SetParent(nullptr, true);
  flying_.emplace_back(bullet);
  return bullet;
}

Color GunBaseView::PickPaintColor() const {
  if (paintEffectColors.empty()) return colors::White;
  // The index is used unchecked, so Range must exclude its upper bound: three colours need 0, 1 or
  // 2.
  const int index = host_services::Random(*this).Range(0, static_cast<int>(paintEffectColors.size()));
  return paintEffectColors[static_cast<std::size_t>(index)];
}

void GunBaseView::RetireBullet(const Handle<GunBaseView>& gun, BulletView& bullet, float seconds) {
  if (bullet.IsDestroyed()) return;
  const Handle<BulletView> handle(bullet);
  // One shot can be retired twice, at once by its strike and again by a timer of 0.2 s. The number
  // taken now lets the late call see that the bullet has been reused meanwhile.
  const std::uint64_t shot = bullet.ShotNumber();
  auto retire = [gun, handle, shot] {
    BulletView* b = handle.Get();
    // A bullet already flying its next shot is not this shot's to end.
    if (b == nullptr || b->ShotNumber() != shot) return;
    if (GunBaseView* owner = gun.Get()) {
      owner->Recycle(*b);
    } else {
      Destroy(&b->gameObject());
    }
  };
  // With no delay the bullet is already switched off and kept, or handed to Destroy, when this
  // returns, so a caller must not go on treating it as flying.
  if (seconds <= 0) {
    retire();
    return;
  }
  host_services::GameTimers(bullet).After(seconds, handle.Watch(), retire, TimerTime::Scaled);
}

void GunBaseView::Recycle(BulletView& bullet) {
  // The active flag marks a bullet as not yet kept. Without this test a second call would put it
  // in idle_ twice, and two shots could share one object.
  if (!bullet.gameObject().ActiveSelf()) return;
  bullet.EndFlight();
  // A tween still running, such as the sideways drift of a triple gun's bullet, would otherwise
  // pull the bullet about in its next shot.
  host_services::Tweens(*this).KillTweensOf(bullet.transform());
  bullet.gameObject().SetActive(false);
  std::erase_if(flying_, [&](const Handle<BulletView>& b) { return b.Get() == &bullet || !b.Valid(); });
  idle_.emplace_back(&bullet);
}

void GunBaseView::OnDestroy() {
  // Both lists are walked because flying and kept bullets alike have no parent, so they would not
  // go with the gun's own object.
  for (const auto* list : {&flying_, &idle_}) {
    for (const Handle<BulletView>& bullet : *list) {
      if (BulletView* b = bullet.Get()) Destroy(&b->gameObject());
    }
  }
  flying_.clear();
  idle_.clear();
}

void GunBaseView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  CheckGunFields();
}

void GunBaseView::CheckGunFields() {
  const std::string& name = gameObject().Name();
  // A template must give at least one shot, while SetDamage may later set 0, which makes Fire
  // complete at once.
  if (shotsCount < 1) {
    LogErrorF("Gun '{}' fires {} shots a turn: it is given 1", name, shotsCount);
    shotsCount = 1;
  }
  if (damage < 0) {
    LogErrorF("Gun '{}' has damage {}: 0 is used", name, damage);
    damage = 0;
  }
  if (!std::isfinite(shotDelay) || shotDelay < 0) {
    LogErrorF("Gun '{}' has shot delay {}: 0.2 s is used", name, shotDelay);
    shotDelay = 0.2f;
  }
  // This checks that the template exists; whether it carries a BulletView shows when NewBullet
  // builds from it.
  if (bulletPrefab.empty() || !Templates::Exists(Resources::Of(Manager()), bulletPrefab)) {
    LogErrorF("Gun '{}' names no bullet template that exists ('{}'): '{}' is used", name, bulletPrefab,
              DefaultBulletPrefab());
    bulletPrefab = DefaultBulletPrefab();
  }
  if (paintEffectColors.empty()) {
    LogErrorF("Gun '{}' has no paint colours: white is used", name);
    paintEffectColors = {colors::White};
  }
}

TaskCompletionSource<void> GunBaseView::StopAtFirstStrike(BulletView& bullet, const Handle<GunBaseView>& gun,
                                                          DamageCallback onDamageDealt, std::function<Color()> paint) {
  // Both handlers hold copies of `done` that share one task, and the Try forms let the first
  // outcome stand. A bullet that ends without striking completes the task normally.
  TaskCompletionSource<void> done;
  bullet.AddFinishedHandler([done, gun](BulletView& self) {
    done.TrySetResult();
    RetireBullet(gun, self, 0.2f);
  });
  bullet.AddHitHandler([done, onDamageDealt, gun, paint](HitObjectView& struck, BulletView& self) {
    try {
      if (const PaintEffectView* effect = self.PaintEffect()) struck.SetPaintEffect(*effect, paint());
      const DamageReceivedData dealt = struck.ReceiveDamage(self.Damage());
      // The damage is reported before the task completes, so whoever awaits the shot has its
      // result by then.
      if (onDamageDealt) onDamageDealt(dealt);
      done.TrySetResult();
    } catch (...) {
      // An exception from painting, damage or the callback goes into the task instead of out
      // through the bullet's code, and the bullet is still retired below.
      done.TrySetException(std::current_exception());
    }
    RetireBullet(gun, self);
  });
  return done;
}

}  // namespace mg
