/*
 * Flies a bullet from enable to its end and reports what it meets through two handler lists.
 * Enabling starts a life timer and disabling cancels it, so a pooled bullet gets its full life on
 * each flight. Update casts the ray, moves the bullet and passes a struck object to ProcessHit,
 * which raises Hit or Finished. For reuse, EndFlight closes the old handlers and BeginShot resets
 * damage and colour.
 */
#include "board/guns/BulletView.h"

#include <nlohmann/json.hpp>

#include "board/blocks/HitObjectView.h"
#include "board/guns/HostServicesOf.h"
#include "board/guns/PaintEffectView.h"
#include "platform/async/Timers.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/physics/Physics.h"
#include "platform/time/IClock.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/TrailRenderer.h"

namespace mg {
namespace {

// The board's forward axis: bullets look for their targets toward the enemy field.
constexpr glm::vec3 kBoardForward{0, 0, 1};

}  // namespace

void BulletView::Awake() {
  renderer_ = Handle<MeshRenderer>(GetComponentInChildren<MeshRenderer>(true));
  trail_ = Handle<TrailRenderer>(GetComponentInChildren<TrailRenderer>(true));
  if (!renderer_) LogErrorF("Bullet '{}' has no mesh renderer to colour", gameObject().Name());
}

void BulletView::OnEnable() {
  // The timer holds a handle, not `this`, and checks it before use, as the bullet may be gone when
  // it fires.
  Handle<BulletView> self(this);
  lifeTimer_ = host_services::GameTimers(*this).After(
      kLifetime, GetLifetime().Watch(),
      [self] {
        BulletView* bullet = self.Get();
        if (bullet == nullptr) return;
        if (bullet->recycler_) {
          bullet->recycler_(*bullet);
        } else {
          Destroy(&bullet->gameObject());
        }
      },
      TimerTime::Scaled);
}

void BulletView::OnDisable() {
  // Without this, the timer of an earlier flight could cut short the next one of a reused bullet.
  if (lifeTimer_) host_services::GameTimers(*this).Cancel(lifeTimer_);
  lifeTimer_ = {};
}

void BulletView::Update() {
  const float step = speed_ * static_cast<float>(host_services::Clock(*this).DeltaTime());
  // The ray starts where the bullet stands before the move and covers the whole step, so a fast
  // bullet cannot jump over a thin collider. At speed 10 and 0.02 seconds the step is 0.2 and the
  // ray 0.3.
  const auto hit =
      host_services::Queries(*this).Raycast(transform().Position(), kBoardForward, step + kRayMargin, layerMask_.bits);
  transform().Translate({0, 0, step}, Space::Self);
  if (!hit) return;
  if (HitObjectView* hitObject = hit->collider->GetComponent<HitObjectView>()) ProcessHit(*hitObject);
}

void BulletView::OnDestroy() { EndFlight(); }

void BulletView::EndFlight() {
  // Finished must be raised before the lists are cleared, or a shot still waiting on it would
  // never complete.
  if (!finished_.empty()) OnFinish();
  hit_.clear();
  finished_.clear();
}

// Handlers are not touched here; the previous flight's are dropped by EndFlight.
void BulletView::BeginShot(std::int64_t damage) {
  ++shot_;
  damage_ = damage;
  propertyBlock_.Clear();
  if (MeshRenderer* renderer = renderer_.Get()) renderer->SetPropertyBlock(propertyBlock_);
}

TrailRenderer* BulletView::Trail() const { return trail_.Get(); }

void BulletView::ProcessHit(HitObjectView& hitObject) {
  if (hitObject.Interactable()) {
    OnHit(hitObject);
    // The bullet may meet further objects before it is retired; with no handlers left they take no
    // damage.
    ClearHitEvent();
  } else {
    OnFinish();
  }
}

void BulletView::OnHit(HitObjectView& hitObject) {
  const std::vector<HitHandler> handlers = hit_;  // a handler may clear the event
  for (const HitHandler& handler : handlers) handler(hitObject, *this);
}

void BulletView::OnFinish() {
  std::vector<FinishedHandler> handlers;
  // The list is emptied before the calls, so a handler that ends the flight again finds nothing to
  // raise and each handler runs once.
  handlers.swap(finished_);
  for (const FinishedHandler& handler : handlers) handler(*this);
}

PaintEffectView* BulletView::PaintEffect() const { return paintEffect_.Get(); }

void BulletView::SetPaintEffect(PaintEffectView* paintEffect) { paintEffect_ = Handle<PaintEffectView>(paintEffect); }

void BulletView::SetColor(Color color) {
  propertyBlock_.SetColor(kBaseColor, color);
  if (MeshRenderer* renderer = renderer_.Get()) renderer->SetPropertyBlock(propertyBlock_);
}

void BulletView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  if (speed_ <= 0) {
    LogErrorF("Bullet '{}' has speed {}: it would never arrive; 10 is used", gameObject().Name(), speed_);
    speed_ = 10;
  }
}

void BulletView::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
