#include "board/random/RandomSourceBoardRandom.h"

#include <gtest/gtest.h>

#include "board/random/SeededBoardRandom.h"
#include "platform/random/RandomSource.h"

namespace mg::test {
namespace {

TEST(BoardRandom, DrawsStayInTheirRangeAndReplayFromASeed) {
  RandomSource a(42), b(42);
  RandomSourceBoardRandom ra(a), rb(b);
  SeededBoardRandom sa(42), sb(42);
  for (int i = 0; i < 2000; ++i) {
    const int x = ra.Range(0, 7);
    EXPECT_EQ(x, rb.Range(0, 7));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 7);
    const int y = sa.Range(-3, 4);
    EXPECT_EQ(y, sb.Range(-3, 4));
    EXPECT_GE(y, -3);
    EXPECT_LT(y, 4);
  }
  EXPECT_EQ(sa.Range(5, 5), 5);
  EXPECT_EQ(sa.Range(5, 2), 5);
  EXPECT_EQ(ra.Range(5, 5), 5);
}

}  // namespace
}  // namespace mg::test
