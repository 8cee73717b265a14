#pragma once
// One cell of the enemy field: its plate in the level style's material, the highlight that
// runs up the column while a dragged defender aims at it, and the mega boss's way marker
// (fading in, then pulsing while the way is drawn).
//
// Template type "EnemyCellView"; fields: highlight, bossWaypoint, mainRenderer (paths of
// MeshRenderer objects), colorAnimation (a ColorGradient list), turnTexture, dotTexture
// (procedural texture names), bossWayPointColor, dangerObjectFadeAnimation and
// enemyExtensionParent (kept with the template; nothing reads them).
#include <memory>
#include <string>

#include "board/field/ColorGradient.h"
#include "board/path/AttackerPath.h"
#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/world/MaterialPropertyBlock.h"

namespace mg {

class Material;
class MeshRenderer;
class TweenEngine;

class EnemyCellView : public Component {
 public:
  /// Seconds a marker rests between two pulses.
  static constexpr float kPulsePause = 2.0f;
  /// The alpha a pulse dims the marker to.
  static constexpr float kPulseAlpha = 0.1f;

  Handle<MeshRenderer> highlight;
  ColorGradient colorAnimation;
  Handle<MeshRenderer> bossWaypoint;
  std::string turnTexture = "turnLeft";
  std::string dotTexture = "dot";
  Handle<MeshRenderer> mainRenderer;
  Color bossWayPointColor{1, 1, 1, 1};
  float waypointDuration = 0;
  MaterialPropertyBlock highlightMatBlock;
  MaterialPropertyBlock wayPointMatBlock;
  std::string dangerObjectFadeAnimation;
  std::string enemyExtensionParent;

  /// Phase offset of the highlight's colour wave, seconds.
  float Delay() const { return delay_; }
  void SetDelay(float value) { delay_ = value; }

  void SetHighlight(bool value);
  bool Highlighted() const;
  /// Shows (fading in after delay, then pulsing) or hides the way marker, drawn for the
  /// move into the cell and the move out of it.
  void SetBossWaypoint(bool active, BossMoveDirection lastMove, BossMoveDirection currentMove, float duration,
                       float delay);
  /// The marker's image, turn and mirror for the two moves.
  void SetBossWaypointParameters(BossMoveDirection lastMove, BossMoveDirection currentMove);
  /// The plate's material and the way's colour.
  void SetStyle(std::shared_ptr<Material> cellMat, Color wayPointColor);
  /// Pulses the marker while its object is shown.
  void LoopWaypointAnimation();
  void WayPointAnimation();
  /// Whether the marker is shown.
  bool BossWaypoint() const;
  /// The marker's alpha now (0 without a marker).
  float WaypointAlpha() const;

  static auto Describe() {
    return mg::Fields(mg::Field("highlight", &EnemyCellView::highlight),
                      mg::Field("colorAnimation", &EnemyCellView::colorAnimation),
                      mg::Field("bossWaypoint", &EnemyCellView::bossWaypoint),
                      mg::Field("turnTexture", &EnemyCellView::turnTexture),
                      mg::Field("dotTexture", &EnemyCellView::dotTexture),
                      mg::Field("mainRenderer", &EnemyCellView::mainRenderer),
                      mg::Field("bossWayPointColor", &EnemyCellView::bossWayPointColor),
                      mg::Field("dangerObjectFadeAnimation", &EnemyCellView::dangerObjectFadeAnimation),
                      mg::Field("enemyExtensionParent", &EnemyCellView::enemyExtensionParent));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Material* MarkerMaterial() const;
  TweenEngine* Tweens() const;
  void PaintHighlight();

  float delay_ = 0;
  bool started_ = false;
};

}  // namespace mg
