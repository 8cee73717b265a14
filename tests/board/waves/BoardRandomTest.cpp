#include <gtest/gtest.h>

#include "platform/random/RandomGenerator.h"
#include "platform/random/RandomSource.h"

namespace mg::test {
namespace {

// The board's rules draw from a generator of the game's one source: wave columns and
// counts must stay in their ranges and replay from the source's seed.
TEST(BoardRandom, DrawsStayInTheirRangeAndReplayFromASeed) {
  RandomSource sourceA(42), sourceB(42);
  auto a = sourceA.NewGenerator();
  auto b = sourceB.NewGenerator();
  RandomGenerator seeded(42), again(42);
  for (int i = 0; i < 2000; ++i) {
    const int x = a->Next(0, 7);
    EXPECT_EQ(x, b->Next(0, 7));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 7);
    const int y = seeded.Next(-3, 4);
    EXPECT_EQ(y, again.Next(-3, 4));
    EXPECT_GE(y, -3);
    EXPECT_LT(y, 4);
  }
  EXPECT_EQ(seeded.Next(5, 5), 5);
}

}  // namespace
}  // namespace mg::test