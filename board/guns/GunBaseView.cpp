#include "board/guns/GunBaseView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "board/guns/BulletView.h"
#include "board/guns/GunFields.h"
#include "board/guns/HostServicesOf.h"
#include "platform/async/Timers.h"
#include "platform/log/Log.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFields.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {
namespace {

// The gun is re-checked after every wait: a defender merged, sold or cleared away
// mid-volley fires no more, and the shots it made end with their bullets.
Task<void> RunVolley(Handle<GunBaseView> gun, Timers& timers, GunBaseView::DamageCallback onDamageDealt,
                     GunBaseView::ShotCallback onShot) {
  const int shots = gun->ShotsCount();
  const double wait = gun->ShotWaitSeconds();
  std::vector<Task<void>> shotTasks;
  shotTasks.reserve(static_cast<std::size_t>(shots));
  for (int i = 0; i < shots; ++i) {
    co_await timers.DelaySeconds(wait, TimerTime::Scaled);
    GunBaseView* live = gun.Get();
    if (live == nullptr) break;
    if (ParticleSystemComponent* particles = live->shotParticles.Get()) particles->Play();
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
  return std::ceil(static_cast<double>(std::max(0.0f, shotDelay)) * 1000.0) / 1000.0;
}

Task<void> GunBaseView::Fire(DamageCallback onDamageDealt, ShotCallback onShot) {
  if (shotsCount <= 0) return Task<void>::CompletedTask();
  return RunVolley(Handle<GunBaseView>(this), host_services::GameTimers(*this), std::move(onDamageDealt),
                   std::move(onShot));
}

std::vector<BulletView*> GunBaseView::LiveBullets() const {
  std::vector<BulletView*> live;
  for (const Handle<BulletView>& bullet : bullets_) {
    if (BulletView* b = bullet.Get()) live.push_back(b);
  }
  return live;
}

BulletView* GunBaseView::MakeBullet(std::int64_t bulletDamage) {
  std::erase_if(bullets_, [](const Handle<BulletView>& bullet) { return !bullet.Valid(); });
  GameObject& object = Manager().Instantiate(bulletPrefab, &transform(), false);
  BulletView* bullet = object.GetComponent<BulletView>();
  if (bullet == nullptr) {
    LogErrorF("Bullet template '{}' of gun '{}' has no BulletView", bulletPrefab, gameObject().Name());
    Destroy(&object);
    return nullptr;
  }
  bullet->SetDamage(bulletDamage);
  object.SetActive(true);
  object.transform().SetParent(nullptr, true);
  bullets_.emplace_back(bullet);
  return bullet;
}

Color GunBaseView::PickPaintColor() const {
  if (paintEffectColors.empty()) return colors::White;
  const int index = host_services::Random(*this).Range(0, static_cast<int>(paintEffectColors.size()));
  return paintEffectColors[static_cast<std::size_t>(index)];
}

void GunBaseView::DestroyBullet(BulletView& bullet, float seconds) {
  if (bullet.IsDestroyed()) return;
  Handle<GameObject> object(bullet.gameObject());
  if (seconds <= 0) {
    Destroy(object.Get());
    return;
  }
  host_services::GameTimers(bullet).After(
      seconds, object.Watch(), [object] { Destroy(object.Get()); }, TimerTime::Scaled);
}

void GunBaseView::OnDestroy() {
  for (const Handle<BulletView>& bullet : bullets_) {
    if (BulletView* b = bullet.Get()) Destroy(&b->gameObject());
  }
  bullets_.clear();
}

void GunBaseView::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  ReadGunFields(reader);
  reader.Finish();
}

void GunBaseView::ReadGunFields(UiFields& reader) {
  const std::string& name = gameObject().Name();
  gun_fields::Read(reader, "damage", damage);
  reader.Read("shotsCount", shotsCount);
  reader.Read("bulletPrefab", bulletPrefab);
  gun_fields::Read(reader, "paintEffectColors", paintEffectColors);
  gun_fields::ReadComponent(reader, "shotParticles", shotParticles);
  reader.Read("shotDelay", shotDelay);
  reader.Read("bulletSpawningShift", bulletSpawningShift);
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
  if (bulletPrefab.empty() || !Templates::Exists(bulletPrefab)) {
    LogErrorF("Gun '{}' names no bullet template that exists ('{}'): '{}' is used", name, bulletPrefab,
              DefaultBulletPrefab());
    bulletPrefab = DefaultBulletPrefab();
  }
  if (paintEffectColors.empty()) {
    LogErrorF("Gun '{}' has no paint colours: white is used", name);
    paintEffectColors = {colors::White};
  }
}

}  // namespace mg
