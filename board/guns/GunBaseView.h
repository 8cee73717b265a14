#pragma once
// A defender's gun. Its turn (Fire) is `shotsCount` shots, each after a wait of `shotDelay`
// on the game clock; each shot (SingleShot, one per gun family) sends bullets toward the
// enemy field and ends when they have all struck or ended. Fire completes when every shot
// has, or fails when one failed.
//
// Bullets fly in the board's frame once made, not under the gun, so a defender turning or
// moving does not swing them; they still end with the gun: destroying the gun (with its
// defender) destroys its bullets, which ends their shots through Finished. An ended bullet
// is not destroyed but kept, switched off, for the gun's next shot: a volley every turn
// would otherwise build the same objects over and over.
//
// Template fields of every family: damage, shotsCount, bulletPrefab (the bullet template's
// resource path), paintEffectColors (list of colours), shotParticles (path of a
// ParticleSystem object, optional), shotDelay (seconds, 0.2), bulletSpawningShift.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "board/blocks/DamageReceivedData.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class BulletView;
class ParticleSystemComponent;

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
  /// Ended bullets kept for later shots.
  int IdleBullets() const;

  /// The fields every family has; a family with fields of its own lists these first.
  static auto Describe() {
    return mg::Fields(mg::Field("damage", &GunBaseView::damage), mg::Field("shotsCount", &GunBaseView::shotsCount),
                      mg::Field("bulletPrefab", &GunBaseView::bulletPrefab),
                      mg::Field("paintEffectColors", &GunBaseView::paintEffectColors),
                      mg::Field("shotParticles", &GunBaseView::shotParticles),
                      mg::Field("shotDelay", &GunBaseView::shotDelay),
                      mg::Field("bulletSpawningShift", &GunBaseView::bulletSpawningShift));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  /// Mends (and logs) field values every family's gun cannot work with; called after reading.
  void CheckGunFields();
  /// A bullet placed as the template places it under the gun, carrying `bulletDamage`, then
  /// left in the board's frame: a kept one when there is one, else a new one from the
  /// template; null (logged) when the template has no BulletView.
  BulletView* MakeBullet(std::int64_t bulletDamage);
  /// A uniformly chosen paint colour (white when there are none).
  Color PickPaintColor() const;
  /// The packaged bullet a family falls back to when its template names none that exists.
  virtual std::string DefaultBulletPrefab() const = 0;

  /// Ends a bullet's flight after seconds of game time (at once for 0): its gun keeps it for
  /// a later shot, or, when the gun is gone, it is destroyed.
  static void RetireBullet(const Handle<GunBaseView>& gun, BulletView& bullet, float seconds = 0);
  /// Wires a bullet that stops at the first object it strikes: the strike is painted in the
  /// colour `paint` gives then and its damage reported; the task completes (or fails with the
  /// handler's exception) when the bullet strikes or ends, and the bullet goes back to the gun.
  static TaskCompletionSource<void> StopAtFirstStrike(BulletView& bullet, const Handle<GunBaseView>& gun,
                                                      DamageCallback onDamageDealt, std::function<Color()> paint);

  void OnDestroy() override;

 private:
  /// Switches an ended bullet off and keeps it; nothing for one already kept.
  void Recycle(BulletView& bullet);
  BulletView* NewBullet();

  std::vector<Handle<BulletView>> flying_;
  std::vector<Handle<BulletView>> idle_;
  // Where the template puts a bullet under the gun.
  glm::vec3 bulletPosition_{0};
  glm::quat bulletRotation_{1, 0, 0, 0};
  glm::vec3 bulletScale_{1};
};

}  // namespace mg
