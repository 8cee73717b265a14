#pragma once
// A defender's gun. Its turn (Fire) is `shotsCount` shots, each after a wait of `shotDelay`
// on the game clock; each shot (SingleShot, one per gun family) sends bullets toward the
// enemy field and ends when they have all struck or ended. Fire completes when every shot
// has, or fails when one failed.
//
// Bullets fly in the board's frame once made, not under the gun, so a defender turning or
// moving does not swing them; they still end with the gun: destroying the gun (with its
// defender) destroys its bullets, which ends their shots through Finished.
//
// Template fields of every family: damage, shotsCount, bulletPrefab (the bullet template's
// resource path), paintEffectColors (list of colours), shotParticles (path of a
// ParticleSystem object, optional), shotDelay (seconds, 0.2), bulletSpawningShift.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/blocks/DamageReceivedData.h"
#include "platform/async/Task.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class BulletView;
class ParticleSystemComponent;
class UiFields;

class GunBaseView : public Component {
 public:
  using DamageCallback = std::function<void(const DamageReceivedData&)>;
  using ShotCallback = std::function<void()>;

  /// Damage each main bullet carries.
  std::int64_t damage = 0;
  /// Shots per turn.
  int shotsCount = 1;
  /// The bullet template.
  std::string bulletPrefab;
  /// Colours of the paint splats; never empty once read from a template.
  std::vector<Color> paintEffectColors;
  /// Played at every shot when set.
  Handle<ParticleSystemComponent> shotParticles;
  /// Seconds waited before each shot.
  float shotDelay = 0.2f;
  /// Offset of the simple gun's second to fourth shot.
  float bulletSpawningShift = 0;

  std::int64_t Damage() const { return damage; }
  int ShotsCount() const { return shotsCount; }
  /// Sets both (a negative shot count counts as none).
  void SetDamage(std::int64_t newDamage, int newShotsCount);

  /// The gun's turn: onDamageDealt gets the result of every hit, onShot is called once per shot.
  virtual Task<void> Fire(DamageCallback onDamageDealt, ShotCallback onShot);
  /// One shot; bulletNumber is the shot's index within this Fire, from 0.
  virtual Task<void> SingleShot(DamageCallback onDamageDealt, int bulletNumber) = 0;

  /// The wait before each shot, in seconds: shotDelay rounded up to whole milliseconds.
  double ShotWaitSeconds() const;
  /// The bullets of this gun still flying.
  std::vector<BulletView*> LiveBullets() const;

  void ReadFields(const nlohmann::json& fields) override;

 protected:
  /// Reads the fields every family has; a family with fields of its own reads them after.
  void ReadGunFields(UiFields& reader);
  /// A bullet from the template, placed as the template places it under the gun, carrying
  /// `bulletDamage`, then left in the board's frame; null (logged) when the template has no BulletView.
  BulletView* MakeBullet(std::int64_t bulletDamage);
  /// A uniformly chosen paint colour (white when there are none).
  Color PickPaintColor() const;
  /// The packaged bullet a family falls back to when its template names none that exists.
  virtual std::string DefaultBulletPrefab() const = 0;

  /// Destroys a bullet's object after seconds of game time (at once for 0); nothing for
  /// a bullet already being destroyed.
  static void DestroyBullet(BulletView& bullet, float seconds = 0);

  void OnDestroy() override;

 private:
  std::vector<Handle<BulletView>> bullets_;
};

}  // namespace mg
