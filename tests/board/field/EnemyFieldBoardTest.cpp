// The enemy field on the packaged board: its cells, the saved field, the boss way, the
// column light, the idle hop and the gems of a boss reward.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "board/field/DangerZoneCellView.h"
#include "board/field/EnemyCellView.h"
#include "board/field/SerializedGameField.h"
#include "platform/log/Log.h"
#include "platform/time/IClock.h"
#include "platform/world/Animator.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "tests/board/field/FieldTestSupport.h"

namespace mg::test {
namespace {

// Adds access to cells by column and row, the texture shown by a boss marker, and the listed
// blocks. Most tests rely on the packaged grid of seven columns and seven rows.
class EnemyFieldBoard : public FieldFixture {
 protected:
  EnemyFieldView& Enemies() { return *field.EnemyField(); }
  EnemyCellView& CellAt(int x, int y) { return *Enemies().Cell({x, y}); }
  // Reads the texture from the renderer's property block, where each cell can differ while sharing
  // a material. With no texture set it returns an empty string, so a comparison fails instead of
  // throwing.
  std::string MarkerTexture(const EnemyCellView& cell) {
    MaterialPropertyBlock block;
    cell.bossWaypoint->GetPropertyBlock(block);
    return block.GetTexture(kBaseMap).value_or("");
  }
  // Returns plain pointers in the field's own order, so one comparison checks which blocks are
  // listed and in what sequence.
  std::vector<const BlockBaseView*> Listed() {
    std::vector<const BlockBaseView*> listed;
    for (const auto& handle : Enemies().Blocks()) listed.push_back(handle.Get());
    return listed;
  }
};

TEST_F(EnemyFieldBoard, ASavedFieldIsPlacedByKindAndOffGridBlocksAreDropped) {
  Build();
  SerializedGameField saved;
  // A record holds column, row, starting hit points and current hit points: the first block began
  // with 10 and has 7 left.
  saved.Atts = {{0, 1, 10, 7}, {1, 2, 30, 30}};
  saved.Bosses = {{2, 5, 900, 450}};
  // Row 9 and, among the keys, column 7 are outside the grid. Eight records are saved in all and
  // these two are dropped, leaving six blocks.
  saved.MegaBosses = {{3, 6, 5000, 5000}, {3, 9, 5000, 5000}};
  saved.Keys = {{4, 3}, {7, 0}};
  saved.Stars = {{5, 0}};
  field.LoadEnemies(saved);
  board.Frame();

  const auto& blocks = Enemies().Blocks();
  ASSERT_EQ(blocks.size(), 6u);
  // The blocks are listed by kind, in the order attackers, bosses, mega bosses, keys and stars;
  // the indexes used below depend on it.
  const glm::ivec2 cells[] = {{0, 1}, {1, 2}, {2, 5}, {3, 6}, {4, 3}, {5, 0}};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(blocks[k]->CellPosition, cells[k]) << k;
    // A block's centre rests half a unit above its cell's position.
    EXPECT_NEAR(glm::distance(blocks[k]->transform().LocalPosition(),
                              Enemies().CellLocalPosition(cells[k]) + glm::vec3(0, 0.5f, 0)),
                0, 1e-4)
        << k;
  }
  EXPECT_TRUE(dynamic_cast<const BlockView*>(blocks[0].Get())->Type == BlockType::Attacker);
  EXPECT_EQ(blocks[0]->Hp(), 7);
  EXPECT_EQ(blocks[0]->StartHP(), 10);
  EXPECT_TRUE(dynamic_cast<const BlockView*>(blocks[2].Get())->Type == BlockType::Boss);
  EXPECT_TRUE(dynamic_cast<const BlockView*>(blocks[3].Get())->Type == BlockType::MegaBoss);
  EXPECT_NE(dynamic_cast<const KeyBlockView*>(blocks[4].Get()), nullptr);
  EXPECT_NE(dynamic_cast<const CurrencyBlockView*>(blocks[5].Get()), nullptr);
  // Only the mega boss on the grid starts a (loaded) fight; the other was dropped first.
  ASSERT_EQ(bossFight.calls.size(), 1u);
  EXPECT_EQ(bossFight.calls[0].boss.Get(), blocks[3].Get());
  EXPECT_TRUE(bossFight.calls[0].loaded);
  EXPECT_EQ(bossFight.calls[0].waypoints, 0);
  // Searching the scenes shows that the dropped key and mega boss left no object behind. The four
  // block views are two attackers, a boss and a mega boss.
  EXPECT_EQ(board.host.Scenes().FindObjectsOfType<KeyBlockView>().size(), 1u);
  EXPECT_EQ(board.host.Scenes().FindObjectsOfType<BlockView>().size(), 4u);

  // Danger from the blocks below row 2 (the packaged danger row).
  std::vector<bool> expected(7, false);
  // The block at (0, 1) and the star at (5, 0) lie below row 2. The block at (1, 2) is on that row
  // and does not count.
  expected[0] = true;
  expected[5] = true;
  EXPECT_EQ(Enemies().Danger(), expected);
  // The strips fade in, so time must pass before their alpha is read. A strip without danger must
  // stay at exactly 0.
  board.Seconds(0.5);
  for (int column = 0; column < 7; ++column) {
    DangerZoneCellView& strip = *Enemies().DangerCell(column);
    EXPECT_EQ(strip.Danger(), bool(expected[std::size_t(column)])) << column;
    EXPECT_EQ(strip.animator->GetBool("danger"), bool(expected[std::size_t(column)])) << column;
    if (expected[std::size_t(column)]) EXPECT_GT(strip.alpha, 0.2f) << column;
    else EXPECT_EQ(strip.alpha, 0.0f) << column;
  }
  // A cleared level takes every block and cell away without announcing the blocks.
  clear.Dispatch();
  board.Frame();
  EXPECT_TRUE(Enemies().Blocks().empty());
  EXPECT_TRUE(gone.empty());
  EXPECT_TRUE(board.host.Scenes().FindObjectsOfType<EnemyCellView>().empty());
}

TEST_F(EnemyFieldBoard, CellTemplatesThatDoNotBuildAreSkippedAndReportedOnce) {
  Build();
  Enemies().cellPrefabs = {"Field/NoSuchCell", "Field/EnemyCell"};
  {
    LogCapture log;
    Build();
    // The level has 49 cells, yet the broken template is reported once, not once for each cell
    // that might have used it.
    EXPECT_EQ(log.Count("Field/NoSuchCell"), 1);
    for (int i = 0; i < 7; ++i) {
      // Every position still gets a cell, so the template that builds fills in for the broken one.
      for (int j = 0; j < 7; ++j) EXPECT_NE(Enemies().Cell({i, j}), nullptr) << i << "," << j;
    }
  }
  // With no cell that builds the field still plays: blocks go where the cells would be.
  Enemies().cellPrefabs = {"Field/NoSuchCell"};
  Enemies().dangerZoneCellPrefab = "Field/NoSuchStrip";
  LogCapture log;
  Build();
  // One report is for the cell template and one for the strip template.
  EXPECT_EQ(log.Count("cannot be made"), 2);
  EXPECT_EQ(Enemies().Cell({0, 0}), nullptr);
  EXPECT_EQ(Enemies().DangerCell(0), nullptr);
  SerializedGameField saved;
  saved.Atts = {{2, 1, 5, 5}};
  field.LoadEnemies(saved);
  // The way runs over a cell that does not exist, so marking it has to cope with a null cell.
  field.BuildBossWay({{2, 1}}, {BossMoveDirection::Down});
  ASSERT_EQ(Enemies().Blocks().size(), 1u);
  // Danger is worked out from the block in row 1, so column 2 is flagged even though it has no
  // strip to show it.
  EXPECT_EQ(Enemies().Danger()[2], true);
}

TEST_F(EnemyFieldBoard, TheBossWayShowsTurnsAndDotsFadingInInOrderThenPulses) {
  Build();
  const float duration = settings.Data.animationParameters.bossWaypointAnimationDuration;
  const float stagger = settings.Data.animationParameters.bossWaypointAnimationDelay;
  // With a zero duration or stagger the time windows below would shrink to nothing and prove
  // little.
  ASSERT_GT(duration, 0);
  ASSERT_GT(stagger, 0);
  using enum BossMoveDirection;
  // Fewer moves than waypoints: the last move goes on; an off-grid waypoint keeps its place.
  field.BuildBossWay({{3, 6}, {3, 5}, {9, 9}, {2, 5}, {2, 4}, {2, 3}}, {Down, Left, Left, Down});
  struct Case {
    glm::ivec2 cell;
    bool turn;
    float angle;
    float mirror;
    int order;
  };
  // A cell is a turn when the move into it differs from the move out of it: Down then Left at (3,
  // 5), Left then Down at (2, 5). The order is the index in the waypoint list, so it jumps from 1
  // to 3 where the off-grid waypoint sits.
  const Case cases[] = {{{3, 6}, false, 0, 1, 0},  // entered from above
                        {{3, 5}, true, 0, 1, 1},   // down, then left
                        {{2, 5}, true, 270, -1, 3},  // left, then down
                        {{2, 4}, false, 0, -1, 4}, {{2, 3}, false, 0, -1, 5}};
  for (const Case& c : cases) {
    EnemyCellView& cell = CellAt(c.cell.x, c.cell.y);
    EXPECT_TRUE(cell.BossWaypoint()) << c.cell.x << "," << c.cell.y;
    EXPECT_EQ(MarkerTexture(cell), c.turn ? cell.turnTexture : cell.dotTexture) << c.cell.x << "," << c.cell.y;
  }
  const Transform& bend = CellAt(3, 5).bossWaypoint->transform();
  EXPECT_NEAR(std::abs(bend.LocalEulerAngles().y), 0, 0.01);
  EXPECT_GT(bend.LocalScale().x, 0);
  // The opposite bend uses the same texture mirrored, hence the negative x scale. The reference is
  // read again after the way is destroyed.
  const Transform& back = CellAt(2, 5).bossWaypoint->transform();
  EXPECT_LT(back.LocalScale().x, 0);
  EXPECT_FALSE(CellAt(0, 0).BossWaypoint());

  // Each marker starts fading in after its place times the stagger.
  const double start = board.clock.Time();
  // After 3.5 staggers the marker with order 0 is fading in, while the one with order 4 starts at
  // 4 staggers and must still be invisible.
  board.Seconds(stagger * 3.5);
  EXPECT_GT(CellAt(3, 6).WaypointAlpha(), 0.0f);
  EXPECT_EQ(CellAt(2, 4).WaypointAlpha(), 0.0f);
  // The last marker starts at 5 staggers and needs one duration, so all have finished by now. The
  // wait must also end before the first marker's rest is over, as that one would already be
  // dimming.
  board.Seconds(stagger * 5 + duration + 0.1);
  for (const Case& c : cases) EXPECT_NEAR(CellAt(c.cell.x, c.cell.y).WaypointAlpha(), 1, 1e-3);
  // Then every marker rests two seconds and dims to the pulse's low point and back.
  float lowest = 1;
  // The window covers the first marker's fade-in, its rest, and one duration each for dimming and
  // returning. Sampling each frame catches the low point wherever it falls.
  while (board.clock.Time() - start < duration + EnemyCellView::kPulsePause + 2 * duration + 0.3) {
    board.Frame();
    lowest = std::min(lowest, CellAt(3, 6).WaypointAlpha());
  }
  EXPECT_LT(lowest, 0.2f);
  EXPECT_NEAR(CellAt(3, 6).WaypointAlpha(), 1, 0.05);

  // Taking the way away hides every marker, reset to the straight dot.
  field.DestroyBossWay();
  board.Frame();
  for (int i = 0; i < 7; ++i) {
    for (int j = 0; j < 7; ++j) {
      EnemyCellView& cell = CellAt(i, j);
      EXPECT_FALSE(cell.BossWaypoint());
      EXPECT_EQ(MarkerTexture(cell), cell.dotTexture);
      EXPECT_EQ(cell.WaypointAlpha(), 0.0f);
    }
  }
  // The marker was turned by 270 degrees; the remainder lets a reset angle pass whether it reads
  // as 0 or 360.
  EXPECT_NEAR(std::remainder(back.LocalEulerAngles().y, 360.0f), 0, 0.01);
  // Drawn again, it fades in again rather than popping up.
  field.BuildBossWay({{3, 6}}, {Down});
  // Read before another frame runs, so the marker must be made invisible as the way is built.
  EXPECT_EQ(CellAt(3, 6).WaypointAlpha(), 0.0f);
}

TEST_F(EnemyFieldBoard, TheDraggedDefendersColumnLightsUpAsAWave) {
  Build();
  // Slots are listed in rows of seven, so 7 + 2 is the third slot of the second row.
  DefenderPlaceholder* slot = field.GetAllPlaceholders()[7 + 2];  // column 2, middle row
  dragging.Dispatch(Handle<DefenderPlaceholder>(slot));
  board.Frame();
  for (int i = 0; i < 7; ++i) {
    for (int j = 0; j < 7; ++j) EXPECT_EQ(CellAt(i, j).Highlighted(), i == 2) << i << "," << j;
  }
  // Each row runs a tenth of a second behind the one below it.
  const double now = board.host.Scenes().FindService<IClock>()->Time();
  for (int j : {0, 3, 6}) {
    EnemyCellView& cell = CellAt(2, j);
    MaterialPropertyBlock block;
    cell.highlight->GetPropertyBlock(block);
    // The phase is the position within a one-second cycle. For row 6 at time 0.25 it is 0.25 - 0.6
    // = -0.35; fmod keeps the minus sign, so adding 1 gives 0.65.
    double phase = std::fmod(now - 0.1 * j, 1.0);
    if (phase < 0) phase += 1;
    const Color expected = cell.colorAnimation.Evaluate(float(phase));
    ASSERT_TRUE(block.GetColor(kBaseColor).has_value());
    EXPECT_NEAR(block.GetColor(kBaseColor)->a, expected.a, 0.02) << j;
  }
  // An empty handle means the drag is over no slot, and the column must go dark although the drag
  // has not ended.
  dragging.Dispatch(Handle<DefenderPlaceholder>());
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(CellAt(i, 0).Highlighted());
  // Index 6 is the last slot of the first row, so column 6 lights up.
  dragging.Dispatch(Handle<DefenderPlaceholder>(field.GetAllPlaceholders()[6]));
  EXPECT_TRUE(CellAt(6, 4).Highlighted());
  endDrag.Dispatch();
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(CellAt(i, 4).Highlighted());
  lastChance.Dispatch(true);  // nothing on the field follows it
  EXPECT_FALSE(CellAt(6, 4).Highlighted());
}

TEST_F(EnemyFieldBoard, OnlyHitPointBlocksHopAndStoppingPutsThemDown) {
  Build();
  std::vector<BlockBaseView*> blocks;
  for (int column = 0; column < 5; ++column) blocks.push_back(&Place(factory.LoadBlock(9, 9, {column, 3})));
  BlockBaseView& key = Place(factory.LoadKeyBlock({5, 3}));
  BlockBaseView& gem = Place(factory.LoadCurrencyBlock(1, {6, 3}));

  // A share of 0 gives a baseline: with idle animation on, no block may rise above its resting
  // height of 0.5.
  Enemies().enemiesToAnimatePercent = 0;
  field.SetIdleAnimation(true);
  float highest = 0;
  for (int k = 0; k < 4 * 60; ++k) {
    board.Frame();
    for (BlockBaseView* block : blocks) highest = std::max(highest, block->transform().LocalPosition().y);
  }
  EXPECT_NEAR(highest, 0.5f, 1e-4);

  Enemies().enemiesToAnimatePercent = 1;
  field.SetIdleAnimation(true);
  // Peaks are kept per block, since one shared maximum would hide a block that did not hop.
  std::vector<float> peak(blocks.size(), 0);
  float keyPeak = 0, gemPeak = 0;
  for (int k = 0; k < 4 * 60; ++k) {
    board.Frame();
    for (std::size_t b = 0; b < blocks.size(); ++b) peak[b] = std::max(peak[b], blocks[b]->transform().LocalPosition().y);
    keyPeak = std::max(keyPeak, key.transform().LocalPosition().y);
    gemPeak = std::max(gemPeak, gem.transform().LocalPosition().y);
  }
  for (float p : peak) {
    // Each block must rise by more than two fifths of idleAnimationUpPosition, and by no more than
    // that full height plus rounding.
    EXPECT_GT(p, 0.5f + 0.4f * Enemies().idleAnimationUpPosition);
    EXPECT_LE(p, 0.5f + Enemies().idleAnimationUpPosition + 1e-3f);
  }
  EXPECT_NEAR(keyPeak, 0.5f, 1e-4);
  EXPECT_NEAR(gemPeak, 0.5f, 1e-4);
  for (BlockBaseView* block : blocks) EXPECT_NEAR(block->transform().LocalPosition().y, 0.5f, 1e-3);

  // Stopped in the middle of a hop: every block is back down at once.
  field.SetIdleAnimation(true);
  // By the longest delay every hop has had its turn to start, so the stop can catch blocks in the
  // air. No frame runs before the heights are read.
  board.Seconds(Enemies().maxIdleDelay + 0.1);
  field.SetIdleAnimation(false);
  for (BlockBaseView* block : blocks) EXPECT_NEAR(block->transform().LocalPosition().y, 0.5f, 1e-3);
}

TEST_F(EnemyFieldBoard, BossGemsJumpOntoTheirCellsAndThoseWithoutACellAreDropped) {
  Build();
  Handle<CurrencyBlockView> left = factory.LoadCurrencyBlock(1, {1, 5});
  Handle<CurrencyBlockView> right = factory.LoadCurrencyBlock(1, {5, 5});
  // Row 7 is just above the top row, 6, so this gem has no cell to land on.
  Handle<CurrencyBlockView> lost = factory.LoadCurrencyBlock(1, {3, 7});
  const glm::vec3 from = Enemies().Parent()->TransformPoint(Enemies().CellLocalPosition({3, 4}));
  // The list also holds an empty handle, which must be skipped. The start point is in world space,
  // above neither target but between their columns.
  field.SpawnGemsReward({Handle<BlockBaseView>(left), {}, Handle<BlockBaseView>(right), Handle<BlockBaseView>(lost)},
                        from);
  EXPECT_EQ(Listed(), (std::vector<const BlockBaseView*>{left.Get(), right.Get()}));
  EXPECT_FALSE(left->CanMove());
  // Each starts tipped toward the side it jumps to.
  const auto tilt = [](const BlockBaseView& b) { return std::remainder(b.transform().LocalEulerAngles().z, 360.0f); };
  EXPECT_NEAR(tilt(*left), -90, 0.1);
  EXPECT_NEAR(tilt(*right), 90, 0.1);
  board.Frame();
  // A dropped gem may show up either as a handle that is no longer valid or as one whose object is
  // marked destroyed; both are accepted.
  EXPECT_FALSE(lost.Valid() && !lost->gameObject().IsDestroyed());
  board.Seconds(1.3);
  EXPECT_NEAR(glm::distance(right->transform().LocalPosition(),
                            Enemies().CellLocalPosition({5, 5}) + glm::vec3(0, 0.5f, 0)),
              0, 1e-3);
  EXPECT_NEAR(right->transform().LocalScale().x, 1, 1e-3);
}

}  // namespace
}  // namespace mg::test
