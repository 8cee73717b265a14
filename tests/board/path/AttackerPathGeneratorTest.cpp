/*
 * Checks the zigzag paths that lead down six rows of a field with columns 0 to 6. A requested
 * length pays for the 6 steps down first and leaves the rest for sideways stretches between them.
 * Seeded generators test the rules over many inputs, while scripted draws fix exact paths where a
 * wall cuts a stretch. WalkOf replays a path so that the tests can compare totals and column
 * limits.
 */
#include "board/path/AttackerPathGenerator.h"

#include <gtest/gtest.h>

#include "../ScriptedBoardRandom.h"
#include "platform/random/RandomGenerator.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

using Dir = BossMoveDirection;

struct Walk {
  int down = 0, sideways = 0, minX = 99, maxX = -99, endX = 0;
};

// Replays the sections from the starting column. Only sideways sections change x, as the step for
// Down has no horizontal part. The limits start at the first column, so a straight path reports
// that column as both.
Walk WalkOf(const AttackerPath& path) {
  Walk w;
  int x = path.StartingPoint.first;
  w.minX = w.maxX = x;
  for (const auto& s : path.Sections) {
    if (s.dir == Dir::Down) w.down += s.length;
    else w.sideways += s.length;
    x += DirectionStep(s.dir).first * s.length;
    w.minX = std::min(w.minX, x);
    w.maxX = std::max(w.maxX, x);
  }
  w.endX = x;
  return w;
}

TEST(AttackerPathGenerator, InvariantsOverManySeedsLengthsAndStarts) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    RandomGenerator random(seed);
    AttackerPathGenerator generator(random);
    for (int length = 6; length <= 48; ++length) {
      for (int start = 0; start <= 6; ++start) {
        const AttackerPath path = generator.GeneratePath({start, 6}, length);
        const Walk w = WalkOf(path);
        ASSERT_EQ(w.down, 6) << seed << " " << length << " " << start;
        EXPECT_GE(w.minX, 0);
        EXPECT_LE(w.maxX, 6);
        // An upper bound and not an equality, because steps cut at a wall in the last stretch are
        // not made up.
        EXPECT_LE(w.sideways, length - 6);
        // Stops the test on an empty path, where front and back below would be undefined.
        ASSERT_FALSE(path.Sections.empty());
        EXPECT_EQ(path.Sections.front().dir, Dir::Down);
        EXPECT_EQ(path.Sections.back().dir, Dir::Down);
        for (std::size_t i = 0; i < path.Sections.size(); ++i) {
          const auto& s = path.Sections[i];
          EXPECT_EQ(s.dir == Dir::Down, i % 2 == 0) << "down and sideways alternate";
          EXPECT_GE(s.length, 0);
          if (s.dir == Dir::Down) {
            EXPECT_GE(s.length, 1);
            EXPECT_LE(s.length, 2);
          }
          EXPECT_NE(s.dir, Dir::Up);
        }
        // Six steps down in stretches of 1 or 2 make 3 to 6 stretches. With one sideways section
        // between neighbours that gives 3 + 2 = 5 up to 6 + 5 = 11 sections.
        EXPECT_GE(path.Sections.size(), 5u);
        EXPECT_LE(path.Sections.size(), 11u);
        EXPECT_EQ(path.StartingPoint, std::make_pair(start, 6));
      }
    }
  }
}

// Length 6 is used up by the way down, so the sideways sections have length 0 and the column never
// changes.
TEST(AttackerPathGenerator, ShortestWayGoesStraightDown) {
  RandomGenerator random(5);
  AttackerPathGenerator generator(random);
  for (int start = 0; start <= 6; ++start) {
    const AttackerPath path = generator.GeneratePath({start, 6}, 6);
    EXPECT_EQ(WalkOf(path).sideways, 0);
    EXPECT_EQ(WalkOf(path).endX, start);
  }
}

// At a border column only one direction has room, so the result must be the same for each seed.
TEST(AttackerPathGenerator, EdgeColumnsTurnInward) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    RandomGenerator random(seed);
    AttackerPathGenerator generator(random);
    EXPECT_EQ(generator.GeneratePath({0, 6}, 20).Sections[1].dir, Dir::Right);
    EXPECT_EQ(generator.GeneratePath({6, 6}, 20).Sections[1].dir, Dir::Left);
  }
}

TEST(AttackerPathGenerator, StepsCutAtAWallCarryOverToTheNextStretch) {
  // Down 2, 2, 2; first sideways stretch 3 (the last takes the remaining 3); from
  // column 5 the direction draw 7 goes right: cut to 1, two steps carried over.
  test::ScriptedBoardRandom random{2, 2, 2, 3, 7};
  AttackerPathGenerator generator(random);
  const AttackerPath path = generator.GeneratePath({5, 6}, 12);
  const std::vector<AttackerPath::PathSection> expected = {
      {Dir::Down, 2}, {Dir::Right, 1}, {Dir::Down, 2}, {Dir::Left, 5}, {Dir::Down, 2}};
  EXPECT_EQ(path.Sections, expected);
  // The list keeps planned lengths: the first stretch stays 3 although only 1 step was walked, and
  // the second is its own 3 plus the 2 carried over.
  EXPECT_EQ(generator.horSegments, (std::vector<int>{3, 5}));
}

TEST(AttackerPathGenerator, StepsCutFromTheLastStretchAreLost) {
  // Down 2, 2, 2; sideways 1 then the last 5; right twice from column 3: the
  // second stretch stops at the wall after 2 of its 5 steps.
  test::ScriptedBoardRandom random{2, 2, 2, 1, 9, 9};
  AttackerPathGenerator generator(random);
  const Walk w = WalkOf(generator.GeneratePath({3, 6}, 12));
  EXPECT_EQ(w.endX, 6);
  // One step leads to column 4 and two more to the wall at 6, so 3 of the 6 sideways steps are
  // walked.
  EXPECT_EQ(w.sideways, 3);
}

TEST(AttackerPathGenerator, LengthsOutsideTheFieldAreCutWithAnError) {
  RandomGenerator random(3);
  AttackerPathGenerator generator(random);
  {
    LogCapture log;
    const Walk w = WalkOf(generator.GeneratePath({3, 6}, 60));
    EXPECT_TRUE(log.Contains("Trying to build path longer then field capable of hold"));
    EXPECT_EQ(w.down, 6);
    // The length is cut to 48, which leaves 48 - 6 = 42 steps for the sideways stretches.
    EXPECT_LE(w.sideways, 42);
  }
  // Lengths below 6 cannot reach the bottom, so they are treated as 6: one error and a straight
  // way down.
  for (int length : {5, 0, -100}) {
    LogCapture log;
    const Walk w = WalkOf(generator.GeneratePath({3, 6}, length));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << length;
    EXPECT_EQ(w.down, 6);
    EXPECT_EQ(w.sideways, 0);
  }
  LogCapture log;
  const Walk w = WalkOf(generator.GeneratePath({11, 6}, 20));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_LE(w.maxX - 0, 11);
}

// Negation would not work with these values: Down is 1 and -1 is no direction, while Left is 2 and
// -2 is Up.
TEST(BossMoveDirection, OppositesAreATableNotANegation) {
  EXPECT_EQ(OppositeDirection(Dir::Down), Dir::Up);
  EXPECT_EQ(OppositeDirection(Dir::Up), Dir::Down);
  EXPECT_EQ(OppositeDirection(Dir::Left), Dir::Right);
  EXPECT_EQ(OppositeDirection(Dir::Right), Dir::Left);
  EXPECT_EQ(int(Dir::Down), 1);
  EXPECT_EQ(int(Dir::Left), 2);
  EXPECT_EQ(int(Dir::Up), -2);
  EXPECT_EQ(int(Dir::Right), -3);
  EXPECT_EQ(DirectionStep(Dir::Down), std::make_pair(0, -1));
  EXPECT_EQ(DirectionStep(Dir::Right), std::make_pair(1, 0));
}

}  // namespace
}  // namespace mg::test
