#pragma once
// The enemy side of the board: the live blocks in the order they arrived, placing them
// on their cells (a wave dropping in, a boss's gems jumping out) and taking each off
// when it is destroyed, and which columns are in danger.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/field/FieldModel.h"
#include "board/field/FieldSettingsData.h"
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class BlockBaseView;
class BlockDestroyed;
class ClearLevelSignal;
class FieldSettings;
class TweenEngine;

class EnemyFieldView : public Component {
 public:
  using BlockList = std::vector<Handle<BlockBaseView>>;

  Inject<ClearLevelSignal> clearLevelSignal;
  Inject<BlockDestroyed> blockDestroyed;
  Inject<FieldSettings> fieldSettings;
  Inject<TweenEngine> tweens;
  MG_INJECT(clearLevelSignal, blockDestroyed, fieldSettings, tweens)

  // Set in the template.
  /// Cells and blocks are placed under it, in its local frame.
  Handle<GameObject> parent;
  Handle<GameObject> wall;
  float wallOffset = 0.6f;
  float enemiesToAnimatePercent = 0.3f;
  float idleDuration = 0.5f;
  float minIdleDelay = 2;
  float maxIdleDelay = 3;
  float idleAnimationUpPosition = 1;

  /// The live blocks; the facade hands out this very list.
  BlockList& Blocks() { return blocks_; }
  const BlockList& Blocks() const { return blocks_; }

  void BuildField(const FieldModel& fieldModel);
  /// Removes every listed block without announcing it.
  void DestroyField();
  void BuildLevel(const FieldModel& fieldModel);
  /// Drops a wave's present blocks onto their own cells, one after another.
  void SpawnEnemies(const BlockList& enemies);
  /// Gem blocks jump from a world position onto their cells and sit out the next move.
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

  const FieldModel& Model() const { return fieldModel_; }
  /// The cell's position in the parent's frame.
  glm::vec3 CellLocalPosition(glm::ivec2 cell) const;
  bool OnGrid(glm::ivec2 cell) const;

  void Start() override;
  void OnDestroy() override;

 private:
  const EnemyFieldAnimationParameters& Animation() const;
  Transform* Parent() const;

  FieldModel fieldModel_;
  BlockList blocks_;
  std::vector<bool> danger_;
  PositionGrid cells_;
  bool built_ = false;
};

}  // namespace mg
