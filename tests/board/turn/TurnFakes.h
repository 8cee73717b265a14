#pragma once
// Small stand-ins for the turn commands' neighbours: an enemy field that, like the real one,
// takes a destroyed block off its list and announces it; blocks that record the steps they
// are driven through; the freeze, the boss fight and the run's modifiers; and a container
// with the commands bound, on a test clock whose updates the tests step by hand.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/support/StepCoroutines.h"
#include "board/blocks/BlockBaseView.h"
#include "board/field/FieldSettings.h"
#include "board/field/IDefenceField.h"
#include "board/field/IEnemyField.h"
#include "board/signals/GameSignals.h"
#include "board/turn/BindTurnCommands.h"
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IBossMoveProvider.h"
#include "core/contracts/IFreezeAbility.h"
#include "core/contracts/IGameModifiers.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "platform/async/RoutineRunner.h"
#include "platform/di/Injector.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/CommandBinder.h"
#include "platform/time/TestClock.h"

namespace mg::test {

/// A block that records the steps the move drives it through instead of rolling.
class StepBlock : public BlockBaseView {
 public:
  bool hitPoints = true;
  /// "roll" or "hop" per driven update, with the gap it was given.
  std::vector<std::string> steps;
  std::vector<float> evaluations;
  /// The update of every driven step.
  std::vector<int> drawnAt;
  const int* updates = nullptr;
  bool IsBlock() const override { return hitPoints; }
  void LockStartMovementPositions() override {}
  void PrepareMove(glm::vec3) override {}
  void ApplyDefaultMovement(float e, float space, glm::vec3) override {
    steps.push_back(fmt::format("roll {}", space));
    Drawn(e);
  }
  void ApplyFinalMovement(float e, float space, glm::vec3) override {
    steps.push_back(fmt::format("hop {}", space));
    Drawn(e);
  }

 private:
  void Drawn(float e) {
    evaluations.push_back(e);
    drawnAt.push_back(updates != nullptr ? *updates : -1);
  }
};

class FakeEnemyField : public IEnemyField, public LifetimeOwner {
 public:
  explicit FakeEnemyField(std::vector<std::string>& log) : log_(log) {
    model.width = 7;
    model.enemiesRows = 7;
    model.space = {0.1f, 0.2f};
    model.defenceEnemySpace = 1.5f;
  }

  /// Lists the block and watches its destruction, as the real field does.
  void Add(BlockBaseView& block) {
    blocks.emplace_back(&block);
    block.onDestroy().AddListener(*this, &FakeEnemyField::Removed);
  }

  BlockList* Enemies() override { return loaded ? &blocks : nullptr; }
  const FieldModel& GetFieldModel() const override { return model; }
  void SetDangerZone(const std::vector<bool>& values) override {
    danger = values;
    std::string flags;
    for (bool v : values) flags += v ? '1' : '0';
    log_.push_back("danger " + flags);
  }
  void BuildLevel(const FieldModel& fieldModel) override { model = fieldModel; }
  void LoadField() override { log_.push_back("load field"); }
  void LoadEnemies(const SerializedGameField&) override {}
  void DestroyBottomLine() override {}
  void HalveHitPoints(bool) override {}
  void SpawnEnemies(const BlockList& wave) override {
    spawned = wave;
    for (const auto& handle : wave) {
      if (BlockBaseView* block = handle.Get()) Add(*block);
    }
  }
  void BuildBossWay(const std::vector<glm::ivec2>&, const std::vector<BossMoveDirection>&) override {}
  void DestroyBossWay() override {}
  void SetStyle(const LevelStyle&) override {}
  void SpawnGemsReward(const BlockList&, glm::vec3) override {}
  int AddOnBuildField(std::function<void()>) override { return 0; }
  void RemoveOnBuildField(int) override {}
  void SetIdleAnimation(bool) override {}

  FieldModel model;
  BlockList blocks;
  BlockList spawned;
  std::vector<bool> danger;
  bool loaded = true;

 private:
  void Removed(Handle<BlockBaseView> block) {
    auto found = std::find(blocks.begin(), blocks.end(), block);
    if (found == blocks.end()) return;
    blocks.erase(found);
    log_.push_back(fmt::format("destroyed {},{}{}", block->CellPosition.x, block->CellPosition.y,
                               block->IsWasted() ? " wasted" : ""));
  }
  std::vector<std::string>& log_;
};

class FakeFreeze : public IFreezeAbility {
 public:
  int frozenTurns = 0;
  IEnemyField* field = nullptr;
  bool IsFreezing() const override { return frozenTurns > 0; }
  void NextTurn() override {
    if (frozenTurns > 0) --frozenTurns;
  }
  bool UnfreezeIfNoEnemies() override {
    IEnemyField::BlockList* blocks = field->Enemies();
    if (blocks != nullptr && !blocks->empty()) return false;
    frozenTurns = 0;
    return true;
  }
};

class FakeBossFight : public IBossMoveProvider, public IBossFightProvider {
 public:
  Handle<BlockBaseView> boss;
  std::vector<glm::ivec2> way;
  int wave = 0;
  std::vector<int> rewindAsked;
  std::vector<int> activatedWith;
  Signal<> defeated;

  Handle<BlockBaseView> BossView() const override { return boss; }
  glm::ivec2 GetCurrentMove() override {
    return wave < int(way.size()) ? way[std::size_t(wave)] : glm::ivec2(0, -1);
  }
  glm::ivec2 GetRewindMove(int rewindIndex) override {
    rewindAsked.push_back(rewindIndex);
    const int index = wave - rewindIndex - 1;
    if (index < 0 || index >= int(way.size())) return {0, 1};
    return -way[std::size_t(index)];
  }
  void Activate(Handle<BlockBaseView> bossView, bool loaded, int waypointsCount) override {
    boss = bossView;
    activatedWith.push_back(waypointsCount);
    IEnemyField::BlockList* listed = field != nullptr ? field->Enemies() : nullptr;
    listedAtActivate.push_back(listed != nullptr ? listed->size() : 0);
  }
  IEnemyField* field = nullptr;
  std::vector<std::size_t> listedAtActivate;
  Signal<>& OnDefeated() override { return defeated; }
  int BossFightWave() const override { return wave; }
  void SetBossFightWave(int value) override { wave = value; }
  int RewindActions() const override { return 0; }
  void SetRewindActions(int) override {}
  bool Active() const override { return boss.Get() != nullptr; }
  void ForceDeactivate() override { boss = {}; }
  void Load(const BossFightSave*) override {}
  BossFightSave GetSave(bool) const override { return {}; }
  const std::vector<glm::ivec2>& Waypoints() const override { return way; }
};

class FakeModifiers : public IGameModifiers, public IGameModifiersProvider {
 public:
  int blocks = 1;
  int bosses = 1;
  bool IsDefendersFree() const override { return false; }
  int DefenderDamageMultiplier() const override { return 1; }
  bool HasDefenderMergeBoost() const override { return false; }
  bool DefenderHasDoublePrice() const override { return false; }
  int BlocksHPMultiplier() const override { return blocks; }
  int BossHPMultiplier() const override { return bosses; }
  const IGameModifiers& Modifiers() const override { return *this; }
};

/// The signals the turn's commands dispatch, as the game's installer binds them.
inline void BindTurnSignals(Injector& injector) {
  injector.Bind<EnemyMoveEnd>().ToSingle();
  injector.Bind<EnemiesComeSignal>().ToSingle();
  injector.Bind<SetEnemyOnFieldSignal>().ToSingle();
}

/// The move, the rewind and the spawn bound in a container, over the fakes above; every
/// turn signal's dispatch is written to the log.
class TurnFixture : public ::testing::Test {
 protected:
  TurnFixture() {
    scenes.CreateScene("Board");
    freeze.field = &field;
    settings.Data.animationParameters.moveDuration = 0.5f;
    settings.Data.animationParameters.dangerZoneIndex = 2;
    injector.Bind<IClock>().ToValue(clock);
    injector.Bind<ICoroutineProvider>().ToValue(coroutines);
    injector.Bind<FieldSettings>().ToValue(settings);
    injector.Bind<IEnemyField>().ToValue(field);
    injector.Bind<IFreezeAbility>().ToValue(freeze);
    injector.Bind<IBossMoveProvider>().ToValue(boss);
    injector.Bind<IBossFightProvider>().ToValue(boss);
    injector.Bind<IGameModifiersProvider>().ToValue(modifiers);
    BindTurnSignals(injector);
  }

  /// Binds the turn's commands and starts logging the signals; call after the test's own
  /// bindings.
  void BindCommands() {
    BindTurnCommands(binder);
    injector.Get<EnemyMoveEnd>()->AddListener(listeners, *this, &TurnFixture::OnEnd);
    injector.Get<EnemiesComeSignal>()->AddListener(listeners, log, +[](std::vector<std::string>& out, const EnemiesComeModel& m) {
      out.push_back(fmt::format("come {}", m.enemiesCome));
    });
  }

  void OnEnd(const EnemyMoveEndModel& m) {
    log.push_back(fmt::format("end {} {}", m.ememyMoved, m.hasEnemiesCome));
    endedAt = updates;
    heldAtEnd = binder.HeldRunCount();
  }

  /// One update of the game at 60 updates a second.
  void Update(double seconds = 1.0 / 60) {
    clock.Frame(seconds);
    ++updates;
    routines.RunRoutines();
    scenes.EndOfFrame();
  }
  /// Updates until the bound runs let go (at most `limit`); the number of updates taken.
  int UpdatesUntilReleased(int limit = 600) {
    int taken = 0;
    while (binder.HeldRunCount() > 0 && taken < limit) {
      Update();
      ++taken;
    }
    return taken;
  }

  StepBlock& Block(glm::ivec2 cell, bool hitPoints = true) {
    StepBlock& block = scenes.CreateGameObject(fmt::format("Block {},{}", cell.x, cell.y)).AddComponent<StepBlock>();
    block.CellPosition = cell;
    block.hitPoints = hitPoints;
    block.updates = &updates;
    field.Add(block);
    return block;
  }

  std::vector<std::string> log;
  SceneManager scenes;
  TestClock clock;
  RoutineRunner routines{clock};
  StepCoroutines coroutines{routines};
  FieldSettings settings;
  FakeEnemyField field{log};
  FakeFreeze freeze;
  FakeBossFight boss;
  FakeModifiers modifiers;
  Injector injector;
  CommandBinder binder{injector};
  Lifetime listeners;
  int updates = 0;
  int endedAt = -1;
  std::size_t heldAtEnd = 0;
};

}  // namespace mg::test
