/*
 * Runs the enemy spawn command by dispatching its signal and inspects the blocks that reach a fake
 * field. A second spawner factory with the same configuration and its own random source generates
 * the expected attackers, so the tests compare the command's blocks with an independent run of the
 * same generation. Beyond placement, they cover the hit point factors, saturation, layouts that
 * are too narrow and a missing wave configuration.
 */
#include "board/turn/EnemySpawnCommand.h"

#include <gtest/gtest.h>

#include "../ScriptedBoardRandom.h"
#include "../blocks/BlockTestSupport.h"
#include "TurnFakes.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/KeyBlockView.h"
#include "board/waves/AttackersSpawnerFactory.h"
#include "board/waves/TutorialSpawner.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

// Both factories share one instance, so setting passed switches the expected and the actual waves
// out of the tutorial together.
class StillInTutorial final : public ITutorialProgress {
 public:
  bool passed = false;
  bool HasTutorialPassed() const override { return passed; }
};

// The real block factory and wave generation, with the field, the boss fight and the run's
// modifiers stood in for.
class WaveSpawn : public BlockFixture {
 protected:
  WaveSpawn() {
    spawners.TutorialManager = &tutorial;
    twin.TutorialManager = &tutorial;
    spawnerCfg.BossesCfg.Boss = {BossConfig{false, 10, 10, {{1, 1.0f}}, {100, 0, 0}, "b"}};
    spawnerCfg.BossesCfg.MegaBoss = {MegaBossConfig{false, 1000, 1000, 8, {}, {1, 1, 1}, "m"}};
    // Each sequence refers to the bosses by the IDs b and m given just above; the IDs have to
    // agree for a boss to be found.
    for (SpawnerSequence s : kAllSpawnerSequences)
      spawnerCfg.PatternSwitchCfg.Sequences.push_back(PatternSwitchConfig{s, {{100, "Single"}}, "b", "m"});
    boss.field = &field;
    injector.Bind<AttackersSpawnerFactory>().ToValue(spawners);
    injector.Bind<EnemyFactory>().ToValue(factory);
    injector.Bind<IBossFightProvider>().ToValue(boss);
    injector.Bind<IEnemyField>().ToValue(field);
    injector.Bind<IGameModifiersProvider>().ToValue(modifiers);
    BindTurnSignals(injector);
    BindTurnCommands(binder);
  }

  // Goes through the signal, so the command binding is tested as well. The sequence stays at its
  // default, and the expected waves are generated for EndlessMode.
  void Spawn(int wave, const FieldModel* layout) {
    EnemySpawnInstructions instructions;
    instructions.fieldModel = layout;
    instructions.wave = wave;
    injector.Get<EnemySpawnSignal>()->Dispatch(instructions);
  }

  std::vector<std::string> log;
  FakeEnemyField field{log};
  FakeBossFight boss;
  FakeModifiers modifiers;
  // The factories see later changes to this object, which is why tests can edit the configuration
  // after the fixture has been built.
  AttackersSpawnerConfig spawnerCfg;
  DefenderViewConfig viewCfg;
  // Separate sources keep the twin's draws from advancing those of the command. The two stay in
  // step as long as both generate the same waves in the same order.
  ScriptedBoardRandom random, twinRandom;
  StillInTutorial tutorial;
  AttackersSpawnerFactory spawners{spawnerCfg, viewCfg, random};
  // The same generation on its own, for the waves the command should have made.
  AttackersSpawnerFactory twin{spawnerCfg, viewCfg, twinRandom};
  CommandBinder binder{injector};
};

TEST_F(WaveSpawn, EachAttackerBecomesItsBlockOnTheTopRowWithTheRunsHitPoints) {
  modifiers.blocks = 2;
  modifiers.bosses = 3;
  // One pass through waves 1 to 9 in order, with the twin generating each wave just before the
  // command does.
  for (int wave = 1; wave <= 9; ++wave) {
    SCOPED_TRACE(wave);
    const std::vector<Attacker> expected = twin.SpawnWave(wave, SpawnerSequence::EndlessMode);
    field.blocks.clear();
    Spawn(wave, &field.model);
    ASSERT_EQ(field.spawned.size(), 7u) << "one entry per column";
    int made = 0;
    for (const Attacker& attacker : expected) {
      // The spawned list is indexed by column, with an empty handle where no attacker stands.
      BlockBaseView* block = field.spawned[std::size_t(attacker.Coordinates.X)].Get();
      ASSERT_NE(block, nullptr);
      ++made;
      EXPECT_EQ(block->CellPosition, glm::ivec2(attacker.Coordinates.X, 6));
      switch (attacker.Type.kind) {
        case AttackerKind::OrdinaryAttacker:
          EXPECT_TRUE(block->IsBlock());
          // Ordinary blocks take the block factor of 2 alone. The mega boss below takes both, 2 *
          // 3 = 6, and a key is not a block and has no hit points checked.
          EXPECT_EQ(block->Hp(), attacker.Hp * 2);
          break;
        case AttackerKind::MegaBossAttacker:
          EXPECT_EQ(block->Hp(), attacker.Hp * 6);
          EXPECT_EQ(boss.boss.Get(), block) << "the mega boss starts its fight";
          // A list of exactly one entry also shows that the fight was activated once, not once per
          // wave.
          EXPECT_EQ(boss.activatedWith, (std::vector<int>{attacker.Type.waypointsCount}));
          // No block was listed when the fight was activated, so activation has to come before the
          // wave is handed to the field.
          EXPECT_EQ(boss.listedAtActivate, (std::vector<std::size_t>{0})) << "before the wave reaches the field";
          break;
        case AttackerKind::KeyAttacker:
          EXPECT_FALSE(block->IsBlock());
          EXPECT_NE(dynamic_cast<KeyBlockView*>(block), nullptr);
          break;
        default:
          ADD_FAILURE() << "the tutorial has no such attacker";
      }
    }
    // The loop above shows that each expected attacker has a block; counting the filled columns
    // shows that there are no extra ones.
    int present = 0;
    for (const auto& entry : field.spawned) present += entry.Valid() ? 1 : 0;
    EXPECT_EQ(present, made);
  }
}

TEST_F(WaveSpawn, ABossTakesBothFactors) {
  // Must be set before the twin generates its wave, or the expected list would come from the
  // tutorial.
  tutorial.passed = true;
  modifiers.blocks = 2;
  modifiers.bosses = 3;
  const std::vector<Attacker> expected = twin.SpawnWave(10, SpawnerSequence::EndlessMode);
  ASSERT_EQ(expected.size(), 1u);
  ASSERT_EQ(expected[0].Type.kind, AttackerKind::BossAttacker);
  Spawn(10, &field.model);
  const auto* block = dynamic_cast<BlockView*>(field.spawned[std::size_t(expected[0].Coordinates.X)].Get());
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->Type, BlockType::Boss);
  EXPECT_EQ(block->Hp(), expected[0].Hp * 6);
  // The starting hit points are scaled by the same 2 * 3 as the current ones, so the boss begins
  // at full health.
  EXPECT_EQ(block->StartHP(), expected[0].StartHp * 6);
}

TEST_F(WaveSpawn, HitPointsSaturateInsteadOfWrapping) {
  // The two factors alone multiply to 2 to the power 60, far beyond a 32-bit int, and the boss's
  // own huge value comes on top. A wrapped product could turn out zero or negative, hence the
  // check for a positive value.
  modifiers.blocks = 1 << 30;
  modifiers.bosses = 1 << 30;
  tutorial.passed = true;
  spawnerCfg.BossesCfg.Boss = {BossConfig{false, 10, 10, {{1, 1.0e15f}}, {1.0e15f, 0, 0}, "b"}};
  Spawn(10, &field.model);
  int checked = 0;
  for (const auto& entry : field.spawned) {
    if (const BlockBaseView* block = entry.Get()) {
      EXPECT_GT(block->Hp(), 0);
      ++checked;
    }
  }
  // Guards against an empty loop: with no block spawned, the check above would never have run.
  EXPECT_EQ(checked, 1);
}

TEST_F(WaveSpawn, AttackersOffANarrowLayoutAreLeftOutWithAWarning) {
  // Valid columns run from 0 to width - 1, so column 4 is outside a width of 3 and is the last one
  // inside a width of 5. The currency warning is expected just for a layout with no columns at
  // all.
  struct Case {
    int width;
    int placed;
    std::vector<const char*> warnings;
  } cases[] = {
      {0, 0, {"error in random blocks positioning", "error in currency blocks positioning"}},
      {3, 0, {"error in random blocks positioning"}},  // wave 4's attacker stands in column 4
      {5, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    LogCapture capture;
    // A copy is narrowed so that the fixture's seven-column model stays intact for the other
    // cases.
    FieldModel narrow = field.model;
    narrow.width = c.width;
    field.blocks.clear();
    Spawn(4, &narrow);
    EXPECT_EQ(field.spawned.size(), std::size_t(c.width));
    EXPECT_EQ(int(field.blocks.size()), c.placed);
    for (const char* warning : c.warnings) EXPECT_TRUE(capture.Contains(warning)) << warning;
    if (c.warnings.empty()) {
      EXPECT_FALSE(capture.Contains("positioning"));
    }
  }
}

TEST_F(WaveSpawn, AWaveConfigurationLackingTheRunsSequenceBringsNoWaveAndIsLogged) {
  tutorial.passed = true;
  // With the tutorial passed, wave generation depends on these sequences, so clearing them leaves
  // the command without a wave.
  spawnerCfg.PatternSwitchCfg.Sequences.clear();
  LogCapture capture;
  Spawn(12, &field.model);
  EXPECT_EQ(capture.CountAt(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains("No wave for turn 12"));
  // Seven empty entries still arrive, so the turn carries on with an empty row instead of stopping
  // at the error.
  EXPECT_EQ(field.spawned.size(), 7u) << "the field still hears of the (empty) wave";
  EXPECT_TRUE(field.blocks.empty());
}

}  // namespace
}  // namespace mg::test
