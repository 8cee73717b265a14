#pragma once
// The enemy side of the board: its cells (laid out from random cell templates, with a
// danger strip before each column), the wall behind them, and the live blocks in the order
// they arrived: placing them on their cells (a wave dropping in, a saved field put straight
// back, a boss's gems jumping out) and taking each off when it is destroyed. It also lights
// the column a dragged defender aims at, shows the columns in danger, draws the mega boss's
// way on the cells, dresses the cells in a level style and lets blocks hop while the
// player waits.
//
// Template type "EnemyFieldView"; fields: parent, wall (object paths), cellPrefabs (cell
// template paths), dangerZoneCellPrefab, wallOffset, enemiesToAnimatePercent (0.3),
// idleDuration (0.5), minIdleDelay (2), maxIdleDelay (3), idleAnimationUpPosition (1), and,
// kept with the template though nothing reads them, idleAnimationStartTime (1),
// idleScaleCurve, forwardMoveExtensionGO, leftMoveExtensionGO, rightMoveExtensionGO,
// healExtensionGO.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/field/FieldModel.h"
#include "board/field/FieldSettingsData.h"
#include "board/path/AttackerPath.h"
#include "platform/async/RoutineRunner.h"
#include "board/field/FieldSettings.h"
#include "board/signals/GameSignals.h"
#include "platform/di/Inject.h"
#include "platform/di/LazyInject.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurve.h"

namespace mg {

class BlockBaseView;
class BlockDestroyed;
class ClearLevelSignal;
class DangerZoneCellView;
class DefenderDraggingTargetSignal;
class DefenderEndDrag;
class DefenderPlaceholder;
class EnemyCellView;
class EnemyFactory;
class EnemyMoveEnd;
class FieldSettings;
class IBossFightProvider;
class IRandomSource;
class LastChanceDecisionSignal;
class TweenEngine;
struct LevelStyle;
struct SerializedGameField;

class EnemyFieldView : public Component {
 public:
  using BlockList = std::vector<Handle<BlockBaseView>>;

  Inject<ClearLevelSignal> clearLevelSignal;
  Inject<DefenderDraggingTargetSignal> DefenderDragging;
  Inject<mg::DefenderEndDrag> DefenderEndDrag;
  Inject<mg::LastChanceDecisionSignal> LastChanceDecisionSignal;
  /// Held; nothing here listens to it.
  Inject<EnemyMoveEnd> enemyMoveEndSignal;
  Inject<BlockDestroyed> blockDestroyed;
  Inject<mg::FieldSettings> FieldSettings;
  // Made with the board and its modes, which may come after this view's scene.
  LazyInject<mg::EnemyFactory> EnemyFactory;
  LazyInject<IBossFightProvider> BossFightProvider;
  MG_INJECT(clearLevelSignal, DefenderDragging, DefenderEndDrag, LastChanceDecisionSignal, enemyMoveEndSignal,
            blockDestroyed, FieldSettings, EnemyFactory, BossFightProvider)

  // Set in the template.
  /// Cells and blocks are placed under it, in its local frame.
  Handle<GameObject> parent;
  std::vector<std::string> cellPrefabs;
  std::string dangerZoneCellPrefab;
  Handle<GameObject> wall;
  float wallOffset = 0.6f;
  float enemiesToAnimatePercent = 0.3f;
  float idleDuration = 0.5f;
  float minIdleDelay = 2;
  float maxIdleDelay = 3;
  float idleAnimationUpPosition = 1;
  // Kept with the template; nothing reads them.
  float idleAnimationStartTime = 1;
  AnimationCurve idleScaleCurve;
  Handle<GameObject> forwardMoveExtensionGO;
  Handle<GameObject> leftMoveExtensionGO;
  Handle<GameObject> rightMoveExtensionGO;
  Handle<GameObject> healExtensionGO;
  /// Stopped by DestroyField; nothing starts it.
  RoutineHandle blocksAddCoroutine;
  /// Read by nothing.
  bool moving = false;

  /// The live blocks; the facade hands out this very list.
  BlockList& Blocks() { return blocks_; }
  const BlockList& Blocks() const { return blocks_; }

  /// Lays out the cells, the danger strips and the wall for the layout.
  void BuildField(const FieldModel& fieldModel);
  /// Removes every listed block without announcing it, and every cell.
  void DestroyField();
  void BuildLevel(const FieldModel& fieldModel);
  /// Puts a saved field's blocks straight onto their cells; those off the grid are dropped
  /// (a mega boss among them starts no fight). The danger flags follow the blocks.
  void LoadEnemies(const SerializedGameField& gameField);
  /// Drops a wave's present blocks onto their own cells, one after another.
  void SpawnEnemies(const BlockList& enemies);
  /// Gem blocks jump from a world position onto their cells and sit out the next move;
  /// a gem whose cell is off the grid is dropped.
  void SpawnGemsReward(const BlockList& enemies, glm::vec3 startPosition);
  /// Lists the present entries and watches their destruction.
  void AddBlocks(const BlockList& enemies);
  /// A listed block was destroyed: announced once, then unlisted.
  void RemoveBlock(Handle<BlockBaseView> block);

  /// One flag per column.
  void SetDangerZone(const std::vector<bool>& values);
  /// The block's column is in danger when it stands below the danger row.
  void SetDanger(const BlockBaseView& block);
  const std::vector<bool>& Danger() const { return danger_; }

  /// Lights the column of the slot a dragged defender aims at (none: every column off).
  void OnDefenderDragging(Handle<DefenderPlaceholder> placeholder);
  void OnEndDrag();
  /// The last-chance decision needs nothing from the field.
  void OnLastChance(bool value);

  /// Draws the mega boss's way: each waypoint on the grid shows the move into it and out of
  /// it, fading in one after another (off-grid waypoints keep their place in that order).
  void BuildBossWay(const std::vector<glm::ivec2>& waypoints, const std::vector<BossMoveDirection>& moves);
  void DestroyBossWay();
  /// Cell plates from the style's materials (one picked at random per cell) and its way colour.
  void SetStyle(const LevelStyle& style);
  /// Starts (true) or stops (false) the hit-point blocks' idle hop.
  void SetIdleAnimation(bool value);

  const FieldModel& Model() const { return fieldModel_; }
  /// The cell's position in the parent's frame.
  glm::vec3 CellLocalPosition(glm::ivec2 cell) const;
  bool OnGrid(glm::ivec2 cell) const;
  /// The cell view at [column, row]; null off the grid or when its template did not build.
  EnemyCellView* Cell(glm::ivec2 cell) const;
  DangerZoneCellView* DangerCell(int column) const;
  /// The object cells and blocks are placed under.
  Transform* Parent() const;

  static auto Describe() {
    return mg::Fields(mg::Field("parent", &EnemyFieldView::parent),
                      mg::Field("cellPrefabs", &EnemyFieldView::cellPrefabs),
                      mg::Field("dangerZoneCellPrefab", &EnemyFieldView::dangerZoneCellPrefab),
                      mg::Field("wall", &EnemyFieldView::wall),
                      mg::Field("wallOffset", &EnemyFieldView::wallOffset),
                      mg::Field("enemiesToAnimatePercent", &EnemyFieldView::enemiesToAnimatePercent),
                      mg::Field("idleDuration", &EnemyFieldView::idleDuration),
                      mg::Field("minIdleDelay", &EnemyFieldView::minIdleDelay),
                      mg::Field("maxIdleDelay", &EnemyFieldView::maxIdleDelay),
                      mg::Field("idleAnimationUpPosition", &EnemyFieldView::idleAnimationUpPosition),
                      mg::Field("idleAnimationStartTime", &EnemyFieldView::idleAnimationStartTime),
                      mg::Field("idleScaleCurve", &EnemyFieldView::idleScaleCurve),
                      mg::Field("forwardMoveExtensionGO", &EnemyFieldView::forwardMoveExtensionGO),
                      mg::Field("leftMoveExtensionGO", &EnemyFieldView::leftMoveExtensionGO),
                      mg::Field("rightMoveExtensionGO", &EnemyFieldView::rightMoveExtensionGO),
                      mg::Field("healExtensionGO", &EnemyFieldView::healExtensionGO));
  }
  void ReadFields(const nlohmann::json& fields) override;

  void Start() override;
  void OnDestroy() override;

 private:
  const EnemyFieldAnimationParameters& Animation() const;
  TweenEngine* Tweens() const;
  IRandomSource* Random() const;
  /// A new object from one of the templates (picked at random among those that build);
  /// null when none builds.
  GameObject* MakeFrom(const std::vector<std::string>& templates, std::vector<std::string>& failed);
  void Place(BlockBaseView& block, glm::ivec2 cell);

  FieldModel fieldModel_;
  BlockList blocks_;
  std::vector<bool> danger_;
  PositionGrid cells_;
  std::vector<std::vector<Handle<EnemyCellView>>> gridPlates_;
  std::vector<Handle<DangerZoneCellView>> dangerZone_;
  bool built_ = false;
};

}  // namespace mg
