// The capture of a live board into a save's field snapshot, on the packaged board: a saved
// run's board comes back from its snapshot and is captured into the same snapshot.
#include <gtest/gtest.h>

#include "modes/snapshot/GameFieldCapture.h"
#include "modes/snapshot/SerializedGameFieldJson.h"
#include "tests/scenarios/TurnBoard.h"

namespace mg::test {
namespace {

// Builds an unlocked defender and sets its slot by hand, because the constructor used here takes a
// type, a level and the locked flag but no position.
DefenderModel On(int slot, int level, DefenderModel::DefenderType type = DefenderModel::DefenderType::Simple) {
  DefenderModel model(type, level, false);
  model.StartPosition = slot;
  return model;
}

// Round trip: the lists go into the snapshot, the snapshot fills the board, and the capture must
// give the same lists back. Slots 0, 3 and 7 leave gaps, so a capture that renumbered the
// defenders 0, 1, 2 would fail here.
TEST(GameFieldCapture, TakesDefendersBySlotAndBlocksByKind) {
  TurnBoard board(60);
  board.snapshot.Defs = {On(0, 1), On(3, 2, DefenderModel::DefenderType::Cumulative), On(7, 4)};
  board.snapshot.Atts = {{1, 2, 10, 6}, {4, 0, 3, 3}};
  board.snapshot.Bosses = {{2, 3, 50, 41}};
  board.snapshot.Keys = {{5, 1}};
  board.snapshot.Stars = {{6, 2}};
  board.field.FillStartDefenders(board.snapshot.Defs);
  board.field.LoadEnemies(board.snapshot);
  board.Update();

  const SerializedGameField captured = CaptureGameField(board.field, board.field, board.field);
  ASSERT_EQ(captured.Defs.size(), 3u);
  // Both sides are compared at the same index, so the defenders must come back in the order of the
  // input, which is by rising slot.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(captured.Defs[i].StartPosition, board.snapshot.Defs[i].StartPosition);
    EXPECT_EQ(captured.Defs[i].Level, board.snapshot.Defs[i].Level);
    EXPECT_EQ(captured.Defs[i].Type, board.snapshot.Defs[i].Type);
    EXPECT_FALSE(captured.Defs[i].Locked);
    EXPECT_EQ(captured.Defs[i].Damage(), 0) << "derived again when the board loads it";
  }
  // The order of captured blocks is not part of the check. X is 1 and 4 here, so sorting by X
  // alone settles it; two blocks with an equal X would need a second key. The list is taken by
  // value, which leaves the snapshot as it was.
  auto sorted = [](std::vector<SerializedGameField::SerializedAtt> list) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
    return list;
  };
  EXPECT_EQ(sorted(captured.Atts), sorted(board.snapshot.Atts));
  EXPECT_EQ(captured.Bosses, board.snapshot.Bosses);
  EXPECT_EQ(captured.Keys, board.snapshot.Keys);
  EXPECT_EQ(captured.Stars, board.snapshot.Stars);
  EXPECT_TRUE(captured.MegaBosses.empty());
}

TEST(GameFieldCapture, AnEmptyBoardStillWritesEveryListAndNoCarriedCounter) {
  TurnBoard board(60);
  board.field.SetSpawnCount(6);
  board.field.SetStartSpawnLevel(3);
  const SerializedGameField captured = CaptureGameField(board.field, board.field, board.field);
  EXPECT_EQ(captured.AlreadyCollectedKeys, board.field.TotalKeysToOpen()) << "no key slots: the price";
  EXPECT_EQ(captured.PlacedDefs, 6);
  WriteContext context;
  const Json stored = JsonCodec<SerializedGameField>::Write(captured, context);
  for (const char* list : {"Defs", "Keys", "Atts", "Bosses", "MegaBosses", "Stars"}) {
    ASSERT_TRUE(stored.contains(list)) << list;
    EXPECT_TRUE(stored[list].is_array() && stored[list].empty()) << list;
  }
  // A turn number of 0 is still written, unlike a start level of 0, which the next test finds left
  // out.
  EXPECT_EQ(stored["TurnNumber"], 0);
  EXPECT_EQ(stored["StartSpawnLevel"], 3);
  for (const char* absent : {"CollectKeys", "RewindsMadeAd", "RewindsMadeStars"})
    EXPECT_FALSE(stored.contains(absent)) << absent;
}

TEST(GameFieldCapture, AZeroStartLevelIsLeftOutAndReadsBackAsOne) {
  SerializedGameField field;
  field.StartSpawnLevel = 0;
  WriteContext writing;
  const Json stored = JsonCodec<SerializedGameField>::Write(field, writing);
  EXPECT_FALSE(stored.contains("StartSpawnLevel"));
  SerializedGameField back;
  ReadContext reading;
  ASSERT_TRUE(JsonCodec<SerializedGameField>::Read(stored, back, reading));
  EXPECT_EQ(back.StartSpawnLevel, 1);
  // The earlier read added no error, so the one counted below comes from the array alone.
  EXPECT_FALSE(JsonCodec<SerializedGameField>::Read(Json::array(), back, reading)) << "not an object";
  EXPECT_EQ(reading.ErrorCount(), 1u);
}

}  // namespace
}  // namespace mg::test
