/*
 * Tests the enemy field's block list, drop timing, destroy announcements and danger flags without
 * the full board. The fixture binds the signals and settings, injects and starts the field, then
 * builds a level; tests add blocks by hand. Time passes only through Run, which advances the
 * fixture's clock value and the tween engine together, so landing times can be compared with the
 * settings.
 */
#include "board/field/EnemyFieldView.h"
#include "platform/time/TestClock.h"
#include "platform/random/RandomSource.h"
#include "platform/async/Timers.h"

#include <vector>

#include <gtest/gtest.h>

#include "board/blocks/BlockBaseView.h"
#include "board/field/FieldSettings.h"
#include "board/signals/GameSignals.h"
#include "platform/di/Injector.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"

namespace mg::test {
namespace {

// A block that notes when it landed.
class LandingBlock : public BlockBaseView {
 public:
  // Points to the fixture's time and must be set before the block lands, as it is read without a
  // check.
  double* now = nullptr;
  // Stays at -1 until a landing, so a block that never lands fails the timing checks.
  double landedAt = -1;
  // Called when a drop ends, which makes it a handy place to note the time; no particles are set
  // up here.
  void InitFallParticles() override { landedAt = *now; }
};

struct EnemyFieldFixture : ::testing::Test {
  TestClock tweenClock;
  Timers tweenTimers{tweenClock};
  TweenEngine tweens{tweenTimers, std::make_shared<RandomSource>(1)};
  ClearLevelSignal clear;
  DefenderDraggingTargetSignal dragging;
  DefenderEndDrag endDrag;
  LastChanceDecisionSignal lastChance;
  EnemyMoveEnd moveEnd;
  BlockDestroyed destroyed;
  FieldSettings settings;
  SceneManager manager;
  Scene& scene = manager.CreateScene("Board");
  Injector injector;
  EnemyFieldView& field = manager.CreateGameObject("EnemyField").AddComponent<EnemyFieldView>();
  std::vector<BlockBaseView*> announced;
  ScopedConnection listening;
  double now = 0;

  EnemyFieldFixture() {
    settings.LoadPackaged();
    // The timings are set after loading, which would otherwise replace them, so the expected
    // landing times do not depend on the packaged values.
    settings.Data.animationParameters.enemySpawnDuration = 0.5f;
    settings.Data.animationParameters.horizontalMovementDelay = 0.1f;
    settings.Data.animationParameters.dangerZoneIndex = 2;
    injector.Bind<ClearLevelSignal>().ToValue(clear);
    injector.Bind<DefenderDraggingTargetSignal>().ToValue(dragging);
    injector.Bind<DefenderEndDrag>().ToValue(endDrag);
    injector.Bind<LastChanceDecisionSignal>().ToValue(lastChance);
    injector.Bind<EnemyMoveEnd>().ToValue(moveEnd);
    injector.Bind<BlockDestroyed>().ToValue(destroyed);
    injector.Bind<FieldSettings>().ToValue(settings);
    manager.ProvideService(tweens);
    injector.Inject(field);
    field.Start();
    field.BuildLevel(settings.GetFieldByName("Default"));
    listening = destroyed.Connect(*this, &EnemyFieldFixture::OnDestroyed);
  }
  void OnDestroyed(const Handle<BlockBaseView>& block) { announced.push_back(block.Get()); }
  // Makes a block with a cell but does not add it to the field; each test decides how it gets
  // there.
  LandingBlock& Block(int x, int y) {
    auto& block = manager.CreateGameObject("Block").AddComponent<LandingBlock>();
    block.now = &now;
    block.CellPosition = {x, y};
    return block;
  }
  // Steps by a hundredth of a second, so Run(1.0) makes 100 steps; the 0.5 rounds to the nearest
  // step. The time moves first, so a landing is noted at the end of its step.
  void Run(double seconds) {
    for (int i = 0; i < int(seconds * 100 + 0.5); ++i) {
      now += 0.01;
      tweens.Update(0.01f, 0.01f);
    }
  }
};

// The stagger follows the order among present blocks, not the column: columns 1, 4 and 6 land at
// 0.5, 0.6 and 0.7 seconds.
TEST_F(EnemyFieldFixture, DropsAreStaggeredOverThePresentBlocksOnly) {
  LandingBlock& a = Block(1, 6);
  LandingBlock& b = Block(4, 6);
  LandingBlock& c = Block(6, 6);
  EnemyFieldView::BlockList wave(7);
  wave[1] = a.GetBlockHandle();
  wave[4] = b.GetBlockHandle();
  wave[6] = c.GetBlockHandle();
  field.SpawnEnemies(wave);
  EXPECT_EQ(field.Blocks().size(), 3u);
  EXPECT_FLOAT_EQ(a.transform().LocalPosition().y, field.CellLocalPosition({1, 6}).y + 5);
  Run(1.0);
  // The tolerance is a little over one step, since a landing can only be seen at a step's end.
  EXPECT_NEAR(a.landedAt, 0.5, 0.015);
  EXPECT_NEAR(b.landedAt, 0.6, 0.015);
  EXPECT_NEAR(c.landedAt, 0.7, 0.015);
  EXPECT_NEAR(c.transform().LocalPosition().y, 0.5f, 1e-4);
}

TEST_F(EnemyFieldFixture, ADestroyedBlockIsAnnouncedOnceAndAClearAnnouncesNone) {
  LandingBlock& a = Block(0, 3);
  LandingBlock& b = Block(1, 3);
  // The empty handle in the middle must be skipped, leaving two blocks.
  field.AddBlocks({a.GetBlockHandle(), {}, b.GetBlockHandle()});
  ASSERT_EQ(field.Blocks().size(), 2u);
  a.Destroy(false);
  // The second call on the same block must not announce it again.
  a.Destroy(false);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], &a);
  ASSERT_EQ(field.Blocks().size(), 1u);
  EXPECT_EQ(field.Blocks()[0].Get(), &b);

  clear.Dispatch();
  EXPECT_TRUE(field.Blocks().empty());
  // The count is still the one from the earlier destroy, so clearing block b was silent.
  EXPECT_EQ(announced.size(), 1u);
}

TEST_F(EnemyFieldFixture, DangerFollowsTheBlocksBelowTheDangerRow) {
  LandingBlock& low = Block(2, 1);
  LandingBlock& high = Block(3, 2);
  // Column 9 is outside the seven columns, so this block must change nothing, although its row is
  // below the danger row.
  LandingBlock& off = Block(9, 0);
  field.SetDanger(low);
  field.SetDanger(high);
  field.SetDanger(off);
  std::vector<bool> expected(7, false);
  expected[2] = true;
  EXPECT_EQ(field.Danger(), expected);
  // Replaces the flags of all columns at once, so the danger set in column 2 is gone.
  field.SetDangerZone(std::vector<bool>(7, false));
  EXPECT_EQ(field.Danger(), std::vector<bool>(7, false));
}

}  // namespace
}  // namespace mg::test
