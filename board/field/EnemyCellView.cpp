#include "board/field/EnemyCellView.h"

#include <cmath>

#include "board/field/BossWaypointMarker.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/IClock.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

TweenEngine* EnemyCellView::Tweens() const { return Manager().FindService<TweenEngine>(); }

Material* EnemyCellView::MarkerMaterial() const {
  MeshRenderer* marker = bossWaypoint.Get();
  return marker != nullptr ? marker->material().get() : nullptr;
}

void EnemyCellView::Start() {
  // Each cell fades and tints its own overlays.
  if (MeshRenderer* overlay = highlight.Get()) overlay->material();
  if (Material* marker = MarkerMaterial()) {
    Color color = bossWayPointColor;
    color.a = marker->BaseColor().a;
    marker->SetBaseColor(color);
  }
  started_ = true;
  PaintHighlight();
}

void EnemyCellView::Update() {
  // An overlay nobody sees needs no colour.
  if (Highlighted()) PaintHighlight();
}

void EnemyCellView::PaintHighlight() {
  MeshRenderer* overlay = highlight.Get();
  if (overlay == nullptr || colorAnimation.keys.empty()) return;
  const IClock* clock = Manager().FindService<IClock>();
  const double now = clock != nullptr ? clock->Time() : 0.0;
  double phase = std::fmod(now + double(delay_), 1.0);
  if (phase < 0) phase += 1.0;
  highlightMatBlock.SetColor(kBaseColor, colorAnimation.Evaluate(float(phase)));
  overlay->SetPropertyBlock(highlightMatBlock);
}

void EnemyCellView::SetHighlight(bool value) {
  MeshRenderer* overlay = highlight.Get();
  if (overlay == nullptr) return;
  overlay->gameObject().SetActive(value);
  if (value && started_) PaintHighlight();
}

bool EnemyCellView::Highlighted() const {
  const MeshRenderer* overlay = highlight.Get();
  return overlay != nullptr && overlay->gameObject().ActiveSelf();
}

bool EnemyCellView::BossWaypoint() const {
  const MeshRenderer* marker = bossWaypoint.Get();
  return marker != nullptr && marker->gameObject().ActiveSelf();
}

float EnemyCellView::WaypointAlpha() const {
  const Material* marker = MarkerMaterial();
  return marker != nullptr ? marker->BaseColor().a : 0.0f;
}

void EnemyCellView::SetBossWaypoint(bool active, BossMoveDirection lastMove, BossMoveDirection currentMove,
                                    float duration, float delay) {
  MeshRenderer* renderer = bossWaypoint.Get();
  if (renderer == nullptr) return;
  renderer->gameObject().SetActive(active);
  SetBossWaypointParameters(lastMove, currentMove);
  waypointDuration = duration;
  Material* marker = MarkerMaterial();
  TweenEngine* tweens = Tweens();
  if (marker == nullptr) return;
  if (tweens != nullptr) tweens->KillTweensOf(*marker);
  if (!active) {
    // Hidden at alpha 0, so the next way fades in again rather than popping up.
    Color color = marker->BaseColor();
    color.a = 0;
    marker->SetBaseColor(color);
    return;
  }
  if (tweens == nullptr || duration <= 0) {
    Color color = marker->BaseColor();
    color.a = 1;
    marker->SetBaseColor(color);
    if (tweens != nullptr) LoopWaypointAnimation();
    return;
  }
  tweens->Fade(*marker, 1.0f, duration).SetDelay(delay).SetLink(GetLifetime().Watch()).OnComplete([this] {
    LoopWaypointAnimation();
  });
}

void EnemyCellView::LoopWaypointAnimation() {
  if (BossWaypoint()) WayPointAnimation();
}

void EnemyCellView::WayPointAnimation() {
  Material* marker = MarkerMaterial();
  TweenEngine* tweens = Tweens();
  if (marker == nullptr || tweens == nullptr) return;
  // Down to the dim alpha and back up, then rest again.
  const float leg = waypointDuration > 0 ? waypointDuration : 0.2f;
  tweens->Fade(*marker, kPulseAlpha, leg)
      .SetDelay(kPulsePause)
      .SetEase(Ease::InOutSine)
      .SetLoops(2, LoopType::Yoyo)
      .SetLink(GetLifetime().Watch())
      .OnComplete([this] { LoopWaypointAnimation(); });
}

void EnemyCellView::SetBossWaypointParameters(BossMoveDirection lastMove, BossMoveDirection currentMove) {
  MeshRenderer* renderer = bossWaypoint.Get();
  if (renderer == nullptr) return;
  const BossWaypointMarker look = BossWaypointMarker::For(lastMove, currentMove);
  wayPointMatBlock.SetTexture(kBaseMap, look.turn ? turnTexture : dotTexture);
  Transform& t = renderer->transform();
  // The marker lies flat on the cell, so it turns about the board's up; the table's angles
  // count counter-clockwise as the player looks down on the board, a turn about +y clockwise.
  if (look.rotation) t.SetLocalEulerAngles({0, -*look.rotation, 0});
  // Only the mirror across the way is the table's; the template's size and its flip along
  // the way (which makes the turn image read as coming down the board) stay.
  if (look.scale) t.SetLocalScale({look.scale->x * std::abs(t.LocalScale().x), t.LocalScale().y, t.LocalScale().z});
  renderer->SetPropertyBlock(wayPointMatBlock);
}

void EnemyCellView::SetStyle(std::shared_ptr<Material> cellMat, Color wayPointColor) {
  if (MeshRenderer* plate = mainRenderer.Get(); plate != nullptr && cellMat) plate->SetSharedMaterial(std::move(cellMat));
  bossWayPointColor = wayPointColor;
  if (Material* marker = MarkerMaterial()) {
    // The style gives the hue; the fade owns the alpha.
    Color color = wayPointColor;
    color.a = marker->BaseColor().a;
    marker->SetBaseColor(color);
  }
}

void EnemyCellView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
