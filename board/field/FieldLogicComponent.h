#pragma once
// The one object through which the game reaches the board: it loads the board object from
// its template "GameField", and serves the enemy field, the defence grid and the spawn slot
// by forwarding to the views it finds there. It also builds a level (both grids, then the
// camera fit), places a snapshot's defenders and runs the two abilities that hit blocks.
//
// The board's views are filled from the container by this facade as soon as the board
// object is made, so they have their services when they start. Calls that need the board
// before it is loaded do nothing (logged once per call) and queries answer empty.
#include <functional>
#include <string_view>
#include <vector>

#include "board/field/FieldModel.h"
#include "board/field/IDefenceField.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "board/field/IEnemyField.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/scene/Handle.h"

namespace mg {

class DefenderLoadSignal;
class DefenderSpawnView;
class DefenseFieldView;
class EnemyFieldView;
class GameObject;
class Injector;
class MakeSaveAfterAbilityUsed;
class SceneManager;

class FieldLogicComponent : public IEnemyField, public IDefenceField, public IDefenderSpawnProvider {
  Inject<SceneManager> Scenes;
  Inject<Injector> Container;
  Inject<mg::DefenderLoadSignal> DefenderLoadSignal;
  Inject<mg::MakeSaveAfterAbilityUsed> MakeSaveAfterAbilityUsed;
  MG_INJECT(Scenes, Container, DefenderLoadSignal, MakeSaveAfterAbilityUsed)

 public:
  static constexpr std::string_view PREFAB_PATH = "GameField";

  FieldLogicComponent();
  ~FieldLogicComponent() override;

  // IEnemyField
  BlockList* Enemies() override;
  const mg::FieldModel& GetFieldModel() const override { return FieldModel; }
  void SetDangerZone(const std::vector<bool>& values) override;
  void BuildLevel(const mg::FieldModel& fieldModel) override;
  /// Makes the board object anew from "GameField" (throws TemplateError when it does not
  /// build or lacks one of the two field views).
  void LoadField() override;
  void LoadEnemies(const SerializedGameField& gameField) override;
  void DestroyBottomLine() override;
  void HalveHitPoints(bool destroyIfOne) override;
  void SpawnEnemies(const BlockList& blocks) override;
  void BuildBossWay(const std::vector<glm::ivec2>& waypoints, const std::vector<BossMoveDirection>& moves) override;
  void DestroyBossWay() override;
  void SetStyle(const LevelStyle& style) override;
  void SpawnGemsReward(const BlockList& blocks, glm::vec3 startPosition) override;
  int AddOnBuildField(std::function<void()> listener) override;
  void RemoveOnBuildField(int id) override;
  void SetIdleAnimation(bool animation) override;

  // IDefenceField
  std::vector<DefenderPlaceholder*> GetAllPlaceholders() const override;
  std::vector<DefenderView*> GetAllDefenders() const override;
  DefenderPlaceholder* GetSpawnPlaceholder() const override;
  glm::vec3 GetPlaceholderPosition(int index) const override;
  void LevelCompleteAnimation() override;
  void FillStartDefenders(const std::vector<DefenderModel>& defenders) override;

  // IDefenderSpawnProvider
  void SpawnDefender(bool doNotChangeSpawnCount, bool unlocked, bool force) override;
  glm::vec3 GetSpawnPosition() const override;
  const KeyList& KeyViewModels() const override;
  int TotalKeysToOpen() const override { return 1; }
  int SpawnCount() const override;
  void SetSpawnCount(int value) override;
  int CurrentSpawnLevel() const override;
  bool SpawnUnlocked() const override;
  bool SpawnActualUnlocked() const override;
  int StartSpawnLevel() const override;
  void SetStartSpawnLevel(int value) override;
  void AddOneKey(bool force) override;
  float KeyFlyAnimationDuration() const override;

  /// The board object and its views; null before LoadField or once destroyed with its scene.
  GameObject* GO() const { return GO_.Get(); }
  EnemyFieldView* EnemyField() const;
  DefenseFieldView* DefenceField() const;
  DefenderSpawnView* SpawnView() const;

  /// The layout of the current level.
  mg::FieldModel FieldModel;

 private:
  /// The camera fit of the scene's main camera to the layout.
  void CenterCameraOnField();
  void AbilityDone();
  /// Logs that a call came before the board exists.
  static void NotLoaded(std::string_view call);

  Handle<GameObject> GO_;
  Handle<EnemyFieldView> enemyField_;
  Handle<DefenseFieldView> defenceField_;
  struct BuildListener {
    int id;
    std::function<void()> listener;
  };
  std::vector<BuildListener> onBuildField_;
  int nextListener_ = 1;
  // The ability routines end with the facade.
  Lifetime lifetime_;
};

}  // namespace mg
