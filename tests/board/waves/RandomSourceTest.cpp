#include <gtest/gtest.h>

#include "platform/random/RandomSource.h"

namespace mg {
namespace {

// The board's rules draw from the game's one source: wave columns and counts must stay in
// their ranges and replay from a seed.
TEST(BoardRandom, DrawsStayInTheirRangeAndReplayFromASeed) {
  RandomSource a(42), b(42);
  for (int i = 0; i < 2000; ++i) {
    const int x = a.Range(0, 7);
    EXPECT_EQ(x, b.Range(0, 7));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 7);
    const int y = a.Range(-3, 4);
    EXPECT_EQ(y, b.Range(-3, 4));
    EXPECT_GE(y, -3);
    EXPECT_LT(y, 4);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(5, 2), 5);
}

}  // namespace
}  // namespace mg
