#pragma once
// A bullet in flight. Every update it casts a short ray ahead of itself along the board's
// forward axis (+z, toward the enemy field) and moves on; what the ray meets first, if it
// carries a HitObjectView, is handed to ProcessHit. An interactable object raises Hit once
// (the bullet then strikes nothing more); anything else raises Finished. A bullet lives at
// most five seconds of game time, and raises Finished when it is destroyed before it ended,
// so every shot's task completes.
//
// Template type "BulletView"; fields: damage, speed (units a second), paintEffect (path of
// the splat object inside the bullet, usually kept inactive), layerMask (a number or a list
// of layer names; default every layer but "Ignore Raycast"). Its renderer is the
// MeshRenderer on its object or below it.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/async/Timers.h"
#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodecs.h"
#include "platform/scene/Handle.h"
#include "platform/scene/physics/Physics.h"
#include "platform/world/MaterialPropertyBlock.h"

namespace mg {

class HitObjectView;
class MeshRenderer;
class PaintEffectView;
class TrailRenderer;

class BulletView : public Component {
 public:
  using HitHandler = std::function<void(HitObjectView& struck, BulletView& self)>;
  using FinishedHandler = std::function<void(BulletView& self)>;
  /// Takes an ended bullet back for a later shot (its gun's pool).
  using Recycler = std::function<void(BulletView& self)>;

  /// Seconds of game time after its start at which a bullet destroys itself.
  static constexpr float kLifetime = 5;
  /// How far the ray reaches past the step of the update.
  static constexpr float kRayMargin = 0.1f;

  /// Kept with the template; nothing reads it.
  Color PaintColor = colors::White;

  std::int64_t Damage() const { return damage_; }
  void SetDamage(std::int64_t damage) { damage_ = damage; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  /// The splat template left on what it strikes (null when the template has none).
  PaintEffectView* PaintEffect() const;
  void SetPaintEffect(PaintEffectView* paintEffect);
  std::uint32_t LayerMask() const { return layerMask_.bits; }
  void SetLayerMask(std::uint32_t mask) { layerMask_.bits = mask; }

  /// Colours the bullet's renderer ("_BaseColor") through its property block.
  void SetColor(Color color);
  /// The trail below the bullet, if its template has one.
  TrailRenderer* Trail() const;

  /// Who takes the bullet back when its life runs out; without one it destroys itself.
  void SetRecycler(Recycler recycler) { recycler_ = std::move(recycler); }
  /// Counts the shots the bullet has flown (a reused bullet starts a new one).
  std::uint64_t ShotNumber() const { return shot_; }
  /// Readies a reused bullet for a new shot: its damage, no colour of its own, nothing struck.
  virtual void BeginShot(std::int64_t damage);
  /// Ends the flight: Finished is raised if it is still set, then both events are cleared.
  void EndFlight();

  /// Adds a handler to the Hit event.
  void AddHitHandler(HitHandler handler) { hit_.push_back(std::move(handler)); }
  /// Adds a handler to the Finished event.
  void AddFinishedHandler(FinishedHandler handler) { finished_.push_back(std::move(handler)); }
  bool HasHitHandlers() const { return !hit_.empty(); }
  bool HasFinishedHandlers() const { return !finished_.empty(); }

  /// What a ray hit does to the bullet.
  virtual void ProcessHit(HitObjectView& hitObject);

  /// Raises Hit.
  void OnHit(HitObjectView& hitObject);
  /// Raises Finished, then clears it.
  void OnFinish();
  /// Clears Hit.
  void ClearHitEvent() { hit_.clear(); }

  static auto Describe() {
    return mg::Fields(mg::Field("damage", &BulletView::damage_),
                      mg::Field("speed", &BulletView::speed_),
                      mg::Field("paintEffect", &BulletView::paintEffect_),
                      mg::Field("layerMask", &BulletView::layerMask_),
                      mg::Field("PaintColor", &BulletView::PaintColor));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::int64_t damage_ = 0;
  float speed_ = 10;
  Handle<PaintEffectView> paintEffect_;
  mg::LayerMask layerMask_{kDefaultRaycastLayers};
  MaterialPropertyBlock propertyBlock_;
  Handle<MeshRenderer> renderer_;
  Handle<TrailRenderer> trail_;
  std::vector<HitHandler> hit_;
  std::vector<FinishedHandler> finished_;
  Recycler recycler_;
  TimerId lifeTimer_;
  std::uint64_t shot_ = 1;
};

}  // namespace mg
