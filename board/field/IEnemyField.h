#pragma once
// The enemy side of the board as the game modes, the abilities and the turn commands
// reach it.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/path/AttackerPath.h"
#include "platform/scene/Handle.h"

namespace mg {

class BlockBaseView;
class FieldModel;
class LevelStyle;
struct SerializedGameField;

class IEnemyField {
 public:
  using BlockList = std::vector<Handle<BlockBaseView>>;

  virtual ~IEnemyField() = default;

  /// The live blocks in field order: the field's own list, not a copy; nullptr while the
  /// board is not loaded.
  virtual BlockList* Enemies() = 0;
  virtual const FieldModel& GetFieldModel() const = 0;
  /// One flag per column.
  virtual void SetDangerZone(const std::vector<bool>& values) = 0;
  /// Rebuilds both grids empty for the layout, fits the camera and raises OnBuildField.
  virtual void BuildLevel(const FieldModel& fieldModel) = 0;
  virtual void LoadField() = 0;
  /// Places a saved field's blocks; those off the grid are dropped.
  virtual void LoadEnemies(const SerializedGameField& gameField) = 0;
  /// Destroys the lowest occupied row's blocks one by one after the line effect.
  virtual void DestroyBottomLine() = 0;
  /// Halves every hit-point block, one after another.
  virtual void HalveHitPoints(bool destroyIfOne) = 0;
  /// Drops a wave's blocks in (absent entries skipped).
  virtual void SpawnEnemies(const BlockList& blocks) = 0;
  virtual void BuildBossWay(const std::vector<glm::ivec2>& waypoints, const std::vector<BossMoveDirection>& moves) = 0;
  virtual void DestroyBossWay() = 0;
  virtual void SetStyle(const LevelStyle& style) = 0;
  /// Gem blocks jump onto their cells from a world position.
  virtual void SpawnGemsReward(const BlockList& blocks, glm::vec3 startPosition) = 0;
  /// Called after every BuildLevel; returns an id for RemoveOnBuildField.
  virtual int AddOnBuildField(std::function<void()> listener) = 0;
  virtual void RemoveOnBuildField(int id) = 0;
  /// The idle hint: blocks hop and defenders sway while the player waits.
  virtual void SetIdleAnimation(bool animation) = 0;
};

}  // namespace mg
