/*
 * Tests the field facade against the packaged board: what it answers before loading, how a build
 * lays out enemy cells, defender slots and the camera, and how the abilities, spawn slot and
 * styles act through it. Tests that need a board call Build first and then move time with
 * board.Seconds. Seated defenders, saves and destroyed blocks come back through the fixture's
 * lists, in the order their signals arrive.
 */
#include "board/field/FieldLogicComponent.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "board/field/DangerZoneCellView.h"
#include "board/field/EnemyCellView.h"
#include "board/field/LockedKeyViewModel.h"
#include "board/styles/LevelStyleConfigData.h"
#include "core/settings/SettingsAssetHolder.h"
#include "platform/log/Log.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/MaterialLibrary.h"
#include "platform/world/MeshRenderer.h"
#include "tests/board/field/FieldTestSupport.h"

namespace mg::test {
namespace {

class FacadeTest : public FieldFixture {};

TEST_F(FacadeTest, BuildingALevelLoadsTheBoardLaysOutBothGridsAndFitsTheCamera) {
  EXPECT_EQ(field.Enemies(), nullptr);
  int built = 0;
  // The returned id is kept so the listener can be removed before the second build, after which
  // the count has to stay at 1.
  const int listener = field.AddOnBuildField([&] { ++built; });
  Build();
  ASSERT_NE(field.GO(), nullptr);
  ASSERT_NE(field.Enemies(), nullptr);
  EXPECT_EQ(field.Enemies(), &field.EnemyField()->Blocks());
  EXPECT_EQ(built, 1);

  const FieldModel& model = field.GetFieldModel();
  const PositionGrid cells = model.GetEnemyCellPositions();
  for (int i = 0; i < model.Width(); ++i) {
    ASSERT_NE(field.EnemyField()->DangerCell(i), nullptr) << i;
    for (int j = 0; j < model.EnemyRows(); ++j) {
      EnemyCellView* cell = field.EnemyField()->Cell({i, j});
      ASSERT_NE(cell, nullptr) << i << "," << j;
      EXPECT_NEAR(glm::distance(cell->transform().Position(), cells[i][j]), 0, 1e-4) << i << "," << j;
      // Higher rows get a more negative delay: row 0 has 0 and row 6 has -0.6.
      EXPECT_FLOAT_EQ(cell->Delay(), -0.1f * float(j));
    }
  }

  const std::vector<DefenderPlaceholder*> slots = field.GetAllPlaceholders();
  ASSERT_EQ(slots.size(), std::size_t(model.Width() * model.DefenseRows()));
  const PositionGrid centres = model.GetDefenderCellPositions();
  for (std::size_t k = 0; k < slots.size(); ++k) {
    // Slots are listed row by row, so index = row * width + column; with seven columns, slot 9 is
    // column 2 of row 1.
    const int i = int(k) % model.Width();
    const int j = int(k) / model.Width();
    EXPECT_EQ(slots[k]->ActualIndex, int(k));
    EXPECT_EQ(slots[k]->LineIndex, i);
    EXPECT_NEAR(glm::distance(field.GetPlaceholderPosition(int(k)), centres[i][j]), 0, 1e-4);
  }
  // An index just outside either end gives the zero vector instead of reading past the list.
  EXPECT_EQ(field.GetPlaceholderPosition(-1), glm::vec3(0));
  EXPECT_EQ(field.GetPlaceholderPosition(int(slots.size())), glm::vec3(0));
  ASSERT_NE(field.SpawnView(), nullptr);
  EXPECT_TRUE(field.SpawnView()->gameObject().ActiveInHierarchy());
  EXPECT_NEAR(glm::distance(field.SpawnView()->transform().Position(), model.GetDefenderSpawnPosition()), 0, 1e-4);
  EXPECT_EQ(field.GetSpawnPosition(), model.GetDefenderSpawnPosition());

  // The field's outer points sit on or inside the layout's margins.
  CameraComponent* camera = CameraComponent::Main(board.host.Scenes());
  ASSERT_NE(camera, nullptr);
  const FieldCorners corners = model.GetFieldCorners();
  for (glm::vec3 corner : {corners.top, corners.bottom, corners.left, corners.right}) {
    const glm::vec3 v = camera->WorldToViewportPoint(corner);
    const float up = 1 - v.y;  // the margins count from the bottom; the viewport from the top
    EXPECT_GE(v.x, corners.margin.left - 1e-3f);
    EXPECT_LE(v.x, 1 - corners.margin.right + 1e-3f);
    EXPECT_GE(up, corners.margin.bottom - 1e-3f);
    EXPECT_LE(up, 1 - corners.margin.top + 1e-3f);
  }

  // A second build keeps the board object and lays out fresh grids of the same size.
  GameObject* boardObject = field.GO();
  // The old cell's address is kept for comparison alone; the second build replaces the cell, so it
  // must not be dereferenced afterwards.
  EnemyCellView* oldCell = field.EnemyField()->Cell({0, 0});
  field.RemoveOnBuildField(listener);
  Build();
  EXPECT_EQ(field.GO(), boardObject);
  EXPECT_NE(field.EnemyField()->Cell({0, 0}), oldCell);
  EXPECT_EQ(field.GetAllPlaceholders().size(), slots.size());
  EXPECT_EQ(built, 1);
  // The count of 7 * 7 = 49 shows that the first build's cells are gone, since both grids together
  // would give 98.
  EXPECT_EQ(board.host.Scenes().FindObjectsOfType<EnemyCellView>().size(), std::size_t(49));
}

TEST_F(FacadeTest, TheThreeServicesAreOneObject) {
  // The casts matter: one object holds a separate part for each interface, so an address can be
  // compared once it is converted to the same interface.
  EXPECT_EQ(injector.Get<IEnemyField>().get(), static_cast<IEnemyField*>(&field));
  EXPECT_EQ(injector.Get<IDefenceField>().get(), static_cast<IDefenceField*>(&field));
  EXPECT_EQ(injector.Get<IDefenderSpawnProvider>().get(), static_cast<IDefenderSpawnProvider*>(&field));
}

TEST_F(FacadeTest, CallsBeforeTheBoardIsLoadedDoNothingAndAnswerEmpty) {
  LogCapture log;
  EXPECT_EQ(field.Enemies(), nullptr);
  EXPECT_TRUE(field.GetAllPlaceholders().empty());
  EXPECT_TRUE(field.GetAllDefenders().empty());
  EXPECT_EQ(field.GetPlaceholderPosition(0), glm::vec3(0));
  EXPECT_TRUE(field.KeyViewModels().empty());
  // With no board to ask, the spawn slot counts as unlocked, with one key to open and a count of
  // zero.
  EXPECT_TRUE(field.SpawnUnlocked());
  EXPECT_TRUE(field.SpawnActualUnlocked());
  EXPECT_EQ(field.TotalKeysToOpen(), 1);
  EXPECT_EQ(field.SpawnCount(), 0);
  field.SpawnDefender(false, true, false);
  field.AddOneKey(true);
  field.SetSpawnCount(4);
  field.SetDangerZone(std::vector<bool>(7, true));
  field.SpawnEnemies({});
  field.BuildBossWay({{0, 6}}, {BossMoveDirection::Down});
  field.DestroyBossWay();
  field.LevelCompleteAnimation();
  field.SetIdleAnimation(true);
  field.FillStartDefenders({});
  EXPECT_TRUE(seated.empty());
  EXPECT_TRUE(log.Contains("before the board is loaded"));
  // The abilities still end, so the mode saves and goes on.
  field.DestroyBottomLine();
  field.HalveHitPoints(true);
  // No time has passed, so both abilities sent their save inside the call itself.
  EXPECT_EQ(saves.size(), 2u);
}

TEST_F(FacadeTest, StartDefendersGoToTheirSlotsAndBadPositionsAreSkipped) {
  Build();
  LogCapture log;
  // With 21 slots the valid indices are 0 to 20. Three of these positions lie outside, but the log
  // holds two errors, so one of them is skipped silently.
  const int positions[] = {-1, 0, 3, 20, 21, 400};
  std::vector<DefenderModel> defenders;
  for (int position : positions) {
    DefenderModel model(DefenderModel::DefenderType::Simple, 2, false);
    model.StartPosition = position;
    defenders.push_back(model);
  }
  field.FillStartDefenders(defenders);
  std::vector<int> slotsFilled;
  for (const auto& s : seated) slotsFilled.push_back(s.slot);
  EXPECT_EQ(slotsFilled, (std::vector<int>{0, 3, 20}));
  EXPECT_EQ(log.Count("Error in defender spawn positions"), 2);
  // Empty slots are left out, so entries 0, 1 and 2 of this list stand for slots 0, 3 and 20.
  const std::vector<DefenderView*> standing = field.GetAllDefenders();
  ASSERT_EQ(standing.size(), 3u);
  EXPECT_EQ(standing[0], field.GetAllPlaceholders()[0]->Defender());
  EXPECT_EQ(standing[2], field.GetAllPlaceholders()[20]->Defender());
}

TEST_F(FacadeTest, TheSpawnSlotIsServedThroughTheFacade) {
  Build();
  field.SetStartSpawnLevel(1);
  // The spawn count raises the level above the start level: from start level 1, a count of 16
  // makes the next defender level 2.
  field.SetSpawnCount(16);
  EXPECT_EQ(field.CurrentSpawnLevel(), 2);
  field.SpawnDefender(false, false, false);
  ASSERT_EQ(seated.size(), 1u);
  EXPECT_EQ(seated[0].level, 2);
  EXPECT_EQ(seated[0].slot, -1);  // the spawn slot is no grid slot
  EXPECT_EQ(field.SpawnCount(), 17);
  const int price = config.GetLevelRow(2).Price;
  ASSERT_GE(price, 1);
  // The slot locks itself behind as many keys as the config prices the spawned level.
  ASSERT_EQ(field.KeyViewModels().size(), std::size_t(price));
  EXPECT_FALSE(field.SpawnUnlocked());
  EXPECT_TRUE(field.SpawnView()->Keys()->ShowLockedKeys());
  EXPECT_TRUE(field.SpawnView()->lockImage->ActiveSelf());
  EXPECT_FLOAT_EQ(field.KeyFlyAnimationDuration(), field.SpawnView()->keyFlyAnimationDuration);

  for (int k = 0; k < price; ++k) field.AddOneKey(false);
  // Every key is on its way: none more can be taken, none has landed yet.
  EXPECT_TRUE(field.SpawnActualUnlocked());
  EXPECT_FALSE(field.SpawnUnlocked());
  // The slot opens when the keys land, not when they are taken; the extra half second is a margin
  // for the landing.
  board.Seconds(field.KeyFlyAnimationDuration() + 0.5);
  EXPECT_TRUE(field.SpawnUnlocked());
  EXPECT_FALSE(field.SpawnView()->GetDefenderView()->Model()->Locked);
  EXPECT_FALSE(field.SpawnView()->lockImage->ActiveSelf());
}

TEST_F(FacadeTest, BottomLineHitsTheLowestRowLeftToRightAfterTheEffect) {
  Build();
  field.SetStartSpawnLevel(1);
  // A defender has to stand in the spawn slot first, because its locked keys are what the key
  // block's key will fill.
  field.SpawnDefender(false, false, false);
  // Building already ran a frame of the clock, so the hits are measured from here and not from
  // zero.
  const double start = board.clock.Time();
  Place(factory.LoadBlock(40, 40, {5, 2}));
  Place(factory.LoadKeyBlock({1, 2}));
  Place(factory.LoadBlock(9, 9, {0, 2}));
  BlockView& above = Place(factory.LoadBlock(7, 7, {0, 3}));

  field.DestroyBottomLine();
  board.Seconds(1.0);
  EXPECT_TRUE(gone.empty());
  board.Seconds(1.0);
  ASSERT_EQ(gone.size(), 3u);
  EXPECT_EQ(gone[0].cell.x, 0);
  EXPECT_EQ(gone[1].cell.x, 1);
  EXPECT_EQ(gone[2].cell.x, 5);
  EXPECT_NEAR(gone[0].time - start, 1.1, 0.02);
  EXPECT_NEAR(gone[1].time - gone[0].time, 0.08, 0.02);
  EXPECT_NEAR(gone[2].time - gone[1].time, 0.08, 0.02);
  ASSERT_EQ(saves.size(), 1u);
  ASSERT_EQ(field.Enemies()->size(), 1u);
  EXPECT_EQ((*field.Enemies())[0].Get(), &above);
  // The key block gave the spawn slot one key.
  const auto& keys = field.KeyViewModels();
  EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](const auto& k) { return k->ActualCollected(); }), 1);
}

TEST_F(FacadeTest, HalvingRoundsHalfToEvenAndEndsWithOneSave) {
  Build();
  struct Case {
    std::int64_t hp;
    std::int64_t left;  // 0: destroyed
  };
  // The damage is the half rounded to even: 2.5 becomes 2 and leaves 3, while 3.5 becomes 4 and
  // leaves 3. The last case keeps both the value and its half above the signed 32-bit limit of
  // 2147483647.
  const Case cases[] = {{5, 3}, {7, 3}, {1, 0}, {2, 1}, {6000000000LL, 3000000000LL}};
  // Handles are kept rather than references, since the 1 HP block may be released before the
  // checks run.
  std::vector<Handle<BlockView>> blocks;
  int column = 0;
  for (const Case& c : cases) blocks.push_back(Handle<BlockView>(&Place(factory.LoadBlock(c.hp, c.hp, {column++, 3}))));
  CurrencyBlockView& gem = Place(factory.LoadCurrencyBlock(1, {6, 3}));
  field.HalveHitPoints(true);
  board.Seconds(0.5);
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    if (cases[k].left == 0) {
      // Destruction may show as a dead handle or as a live object already marked destroyed, so
      // both count.
      EXPECT_TRUE(!blocks[k].Valid() || blocks[k]->WasDestroyed()) << cases[k].hp;
    } else {
      ASSERT_TRUE(blocks[k].Valid()) << cases[k].hp;
      EXPECT_EQ(blocks[k]->Hp(), cases[k].left) << cases[k].hp;
    }
  }
  EXPECT_FALSE(gem.WasDestroyed());
  EXPECT_EQ(saves.size(), 1u);
}

TEST_F(FacadeTest, AStyleDressesCellsAndAlternatesTheSlotFloors) {
  Build();
  InspectorSettings<LevelStyleConfigData> styles;
  styles.Prepare();
  ASSERT_TRUE(styles.Data && !styles.Data->Styles.empty());
  const LevelStyle& style = styles.Data->Styles[0];
  field.SetStyle(style);
  std::vector<Material*> cellMaterials;
  // The check compares material addresses, so it relies on the library returning the same object
  // for the same path.
  for (const std::string& path : style.CellMaterials) cellMaterials.push_back(MaterialLibrary::Load(path).get());
  for (int i = 0; i < 7; ++i) {
    for (int j = 0; j < 7; ++j) {
      EnemyCellView* cell = field.EnemyField()->Cell({i, j});
      Material* shown = cell->mainRenderer->sharedMaterial().get();
      EXPECT_NE(std::find(cellMaterials.begin(), cellMaterials.end(), shown), cellMaterials.end());
      EXPECT_EQ(cell->bossWayPointColor, style.bossWayPointColor);
    }
  }
  const auto floorOf = [](const DefenderPlaceholder* slot) { return slot->mesh->sharedMaterial().get(); };
  const Material* a = MaterialLibrary::Load(style.DefenceCellMaterials[0]).get();
  const Material* b = MaterialLibrary::Load(style.DefenceCellMaterials[1]).get();
  const std::vector<DefenderPlaceholder*> slots = field.GetAllPlaceholders();
  // Seven columns: the index parity makes a checkerboard.
  for (const DefenderPlaceholder* slot : slots) EXPECT_EQ(floorOf(slot), slot->ActualIndex % 2 == 0 ? a : b);
  EXPECT_EQ(floorOf(slots[0]), floorOf(slots[8]));
  // Slot 7 stands in column 0, one row after slot 0; the odd width flips the parity between rows,
  // which an even width would not do.
  EXPECT_NE(floorOf(slots[0]), floorOf(slots[7]));

  // One floor material dresses every slot; none leaves the floors as they were.
  LevelStyle single = style;
  single.DefenceCellMaterials.resize(1);
  field.SetStyle(single);
  for (const DefenderPlaceholder* slot : slots) EXPECT_EQ(floorOf(slot), a);
  LevelStyle bare = style;
  bare.DefenceCellMaterials.clear();
  bare.CellMaterials.clear();
  // The capture starts after the earlier SetStyle calls, so the message has to come from the bare
  // style.
  LogCapture log;
  field.SetStyle(bare);
  for (const DefenderPlaceholder* slot : slots) EXPECT_EQ(floorOf(slot), a);
  EXPECT_TRUE(log.Contains("no slot materials"));
}

}  // namespace
}  // namespace mg::test
