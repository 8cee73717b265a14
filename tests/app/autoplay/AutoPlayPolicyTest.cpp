// The simple player's choices on small boards: two rows of two slots, the second row
// nearer the enemies (front 1), and the spawn slot.
#include <gtest/gtest.h>

#include "app/autoplay/AutoPlayPolicy.h"

namespace mg::test {
namespace {

using Kind = AutoPlayMove::Kind;
constexpr int kSpawn = AutoPlayMove::kSpawn;
constexpr int kSell = AutoPlayMove::kSellZone;

/// Grid levels (0 empty) for slots 0, 1 (back row) and 2, 3 (front row); a negative level is
/// a locked defender.
SeenBoard Board(std::vector<int> grid, int spawn) {
  SeenBoard board;
  for (std::size_t i = 0; i < grid.size(); ++i)
    board.grid.push_back({std::abs(grid[i]), grid[i] < 0, false, float(i / 2)});
  board.spawn = {std::abs(spawn), spawn < 0, false, -5};
  return board;
}

TEST(AutoPlayPolicy, ChoosesByItsOrderOfPreference) {
  struct Case {
    const char* name;
    std::vector<int> grid;
    int spawn;
    Kind kind;
    int from, to;
  };
  const Case cases[] = {
      {"the highest pair merges, back onto front", {2, 3, 2, 3}, 1, Kind::Merge, 1, 3},
      {"the spawn defender merges onto the grid", {0, 4, 0, 0}, 4, Kind::Merge, kSpawn, 1},
      {"else the offered defender takes the front free slot", {1, 0, 2, 0}, 3, Kind::Place, kSpawn, 3},
      {"a full grid with no pair sells its weakest", {5, 2, 3, 4}, 1, Kind::Sell, 1, kSell},
      {"a locked offer: the strongest steps forward", {1, 3, 0, 2}, -2, Kind::Move, 1, 2},
      {"a locked offer on a full grid: a stronger one swaps forward", {4, 1, 2, 3}, -3, Kind::Swap, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoPlayPolicy policy(1);
    std::optional<AutoPlayMove> move = policy.Choose(Board(c.grid, c.spawn), {});
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->kind, c.kind);
    EXPECT_EQ(move->from, c.from);
    EXPECT_EQ(move->to, c.to);
  }
}

TEST(AutoPlayPolicy, LockedDefendersAndRefusedMovesAreLeftAlone) {
  AutoPlayPolicy policy(1);
  // The only pair is locked: the offer is placed instead.
  std::optional<AutoPlayMove> move = policy.Choose(Board({-2, -2, 0, 0}, 1), {});
  ASSERT_TRUE(move);
  EXPECT_EQ(move->kind, Kind::Place);
  // A refused merge is not offered again; the next choice is taken.
  const AutoPlayMove merge{Kind::Merge, 0, 2};
  move = policy.Choose(Board({2, 0, 2, 0}, 0), {merge});
  ASSERT_TRUE(move);
  EXPECT_NE(move->kind, Kind::Merge);
  // Nothing movable at all: no move.
  EXPECT_FALSE(policy.Choose(Board({-1, -1, -1, -1}, -1), {}));
}

/// Two rows of three columns: slots 0-2 at the back, 3-5 at the front (column = slot % 3),
/// each defender dealing its level's damage, and the blocks on the enemy field.
SeenBoard Lanes(std::vector<int> grid, int spawn, std::vector<SeenBlock> blocks) {
  SeenBoard board;
  const auto seen = [](int level, float front, int column) {
    const int l = std::abs(level);
    return SeenSlot{l, level < 0, false, front, column, l > 0 ? std::int64_t(1) << (l - 1) : 0};
  };
  for (std::size_t i = 0; i < grid.size(); ++i) board.grid.push_back(seen(grid[i], float(i / 3), int(i % 3)));
  board.spawn = seen(spawn, -5, -1);
  board.blocks = std::move(blocks);
  return board;
}

SeenBlock Threat(int column, int row, std::int64_t hp) { return {column, float(-row), false, row, hp, true}; }
SeenBlock Key(int column, int row) { return {column, float(-row), true, row, 1, false}; }

TEST(AutoPlayPolicy, WithinEachRuleTheBlockThatWouldComeThroughFirstDecides) {
  struct Case {
    const char* name;
    std::vector<int> grid;
    int spawn;
    std::vector<SeenBlock> blocks;
    Kind kind;
    int from;
    int toColumn;
  };
  const Case cases[] = {
      {"the offer goes to the front slot of the column a block comes down",
       {0, 0, 0, 0, 2, 0}, 1, {Threat(2, 3, 3)}, Kind::Place, kSpawn, 2},
      {"else to the unguarded column where a key waits", {0, 0, 0, 0, 2, 0}, 1, {Key(0, 2)}, Kind::Place, kSpawn, 0},
      {"a merge leaves its defender in the column it guards", {0, 0, 0, 1, 0, 1}, -2, {Threat(2, 1, 2)}, Kind::Merge, 3, 2},
      {"a merge from the offer lands where the block comes", {1, 0, 0, 0, 0, 1}, 1, {Threat(0, 0, 2)}, Kind::Merge, kSpawn, 0},
      {"a locked offer: the strongest meets the block that comes through first",
       {0, 0, 0, 4, 0, 0}, -2, {Threat(1, 0, 5), Threat(2, 5, 5)}, Kind::Move, 3, 1},
      {"a weak defender is no guard against a block it cannot stop in time",
       {0, 0, 0, 1, 0, 3}, -5, {Threat(0, 1, 9)}, Kind::Move, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The shuffled order only breaks what the outlook leaves equal.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
      AutoPlayPolicy policy(seed);
      const SeenBoard board = Lanes(c.grid, c.spawn, c.blocks);
      std::optional<AutoPlayMove> move = policy.Choose(board, {});
      ASSERT_TRUE(move.has_value());
      EXPECT_EQ(move->kind, c.kind);
      EXPECT_EQ(move->from, c.from);
      ASSERT_GE(move->to, 0);
      EXPECT_EQ(board.grid[std::size_t(move->to)].column, c.toColumn);
    }
  }
}

TEST(AutoPlayPolicy, ASeedReplaysItsChoices) {
  const SeenBoard board = Board({0, 0, 0, 0}, 1);
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    AutoPlayPolicy first(seed), second(seed);
    for (int i = 0; i < 5; ++i) {
      const auto a = first.Choose(board, {});
      const auto b = second.Choose(board, {});
      ASSERT_TRUE(a && b);
      EXPECT_EQ(a->to, b->to);
    }
  }
}

}  // namespace
}  // namespace mg::test
