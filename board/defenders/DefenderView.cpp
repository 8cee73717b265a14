#include "board/defenders/DefenderView.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "board/guns/GunBaseView.h"
#include "board/guns/HostServicesOf.h"
#include "board/waves/WaveMath.h"
#include "core/format/TextExtensions.h"
#include "platform/async/WhenAll.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/time/IClock.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

namespace {

// How far the exit run takes every defender toward the enemy field.
constexpr float kExitRunDistance = 20;

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

Routine Pulse(Handle<DefenderView> view, std::optional<AnimationCurve> curve, const IClock& clock) {
  const double start = clock.Time();
  while (view) {
    const float t = static_cast<float>(std::fmod(clock.Time() - start, 1.0));
    const float k = curve && !curve->Empty() ? curve->Evaluate(t) : 1.0f;
    view->transform().SetLocalScale(view->startScale * k);
    co_await NextUpdate{};
  }
}

}  // namespace

int DefenderView::Price() const { return model_ && model_->Locked ? price : 0; }

std::int64_t DefenderView::TotalDamage() const {
  std::int64_t total = 0;
  for (const Handle<GunBaseView>& gun : guns) {
    if (const GunBaseView* g = gun.Get()) total = SaturatingAdd(total, wave::SaturatingMul(g->Damage(), g->ShotsCount()));
  }
  return total;
}

std::int64_t DefenderView::DamagePerShot() const {
  const GunBaseView* first = guns.empty() ? nullptr : guns.front().Get();
  return first != nullptr ? first->Damage() : 0;
}

int DefenderView::TotalShots() const {
  const GunBaseView* first = guns.empty() ? nullptr : guns.front().Get();
  return first != nullptr ? first->ShotsCount() : 0;
}

std::string DefenderView::LevelString() const {
  if (showDamage) return ToShortString(TotalDamage());
  if (!model_) return "";
  return std::to_string(model_->Level);
}

void DefenderView::InitModel(const DefenderModel& model, bool newShowDamage) {
  showDamage = newShowDamage;
  if (model.DoOverride()) {
    if (GunBaseView* first = guns.empty() ? nullptr : guns.front().Get()) {
      first->SetDamage(model.Damage(), model.ShotsCount());
    }
    price = model.Price();
  }
  model_ = model;
  Notify("Price");
  Notify("LevelString");
  Notify("Model");
}

bool DefenderView::CanMergeWith(const DefenderView* other) const {
  if (other == nullptr || other == this || other->IsDestroyed() || isMaxLevel) return false;
  if (!model_ || !other->model_) return false;
  return other->model_->Level == model_->Level;
}

Task<void> DefenderView::Fire(DamageCallback onDamageDealt, ShotCallback onShot) {
  const DefenderModel::DefenderType type = model_ ? model_->Type : DefenderModel::DefenderType::Simple;
  std::vector<Task<void>> firing;
  for (const Handle<GunBaseView>& gun : guns) {
    GunBaseView* g = gun.Get();
    if (g == nullptr) continue;
    firing.push_back(g->Fire(onDamageDealt, [onShot, type] {
      if (onShot) onShot(type);
    }));
  }
  return WhenAll(firing);
}

void DefenderView::LockShadowPosition() {
  if (GameObject* s = shadow.Get()) {
    shadowLockedPosition = s->transform().Position();
    s->SetActive(true);
  }
  if (GameObject* snap = snappingObject.Get()) snap->SetActive(true);
  shadowLocked = true;
}

void DefenderView::UnlockShadowPosition() {
  if (GameObject* s = shadow.Get()) {
    s->transform().SetLocalPosition({0, 0, 0});
    s->SetActive(false);
  }
  // The preview stood on the drop target: it goes back under the defender with the shadow.
  if (GameObject* snap = snappingObject.Get()) {
    snap->transform().SetLocalPosition({0, 0, 0});
    snap->SetActive(false);
  }
  shadowLocked = false;
}

void DefenderView::LateUpdate() {
  if (!shadowLocked) return;
  if (GameObject* s = shadow.Get()) s->transform().SetPosition(shadowLockedPosition);
  if (GameObject* snap = snappingObject.Get()) snap->transform().SetPosition(snapLockedPosition);
}

void DefenderView::LevelCompleteAnimation(float speed) {
  host_services::Tweens(*this)
      .MoveZ(transform(), kExitRunDistance, speed)
      .SetRelative()
      .SetSpeedBased()
      .SetEase(Ease::InSine);
}

Routine DefenderView::MergePossibleAnimationCoroutine(std::optional<AnimationCurve> animationCurve) {
  return Pulse(Handle<DefenderView>(this), std::move(animationCurve), host_services::Clock(*this));
}

void DefenderView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  if (guns.empty()) {
    for (GunBaseView* gun : GetComponentsInChildren<GunBaseView>(true)) guns.emplace_back(gun);
  }
  if (guns.empty()) LogErrorF("Defender '{}' carries no gun: it never fires", gameObject().Name());
}

}  // namespace mg
