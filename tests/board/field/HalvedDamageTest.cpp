/*
 * Checks that HalvedDamage gives half of the hp rounded to the even neighbour, nothing for zero or
 * negative hp, and for an hp of 1 whatever destroyIfOne decides.
 */
#include "board/field/HalvedDamage.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

TEST(HalvedDamage, HalvesRoundToEvenAndOneDependsOnDestroyIfOne) {
  struct Case {
    std::int64_t hp;
    bool destroyIfOne;
    std::int64_t damage;
  };
  // Half of 5 is 2.5 and goes to 2; half of 7 is 3.5 and goes to 4.
  const Case cases[] = {
      {5, true, 2},  {7, true, 4},  {1, true, 1}, {1, false, 0}, {2, true, 1},
      {3, false, 2}, {10, true, 5}, {0, true, 0}, {-4, true, 0},
      // Past a float's 24 bits the exact half must survive.
      {(std::int64_t{1} << 40) + 3, true, (std::int64_t{1} << 39) + 2},
      {INT64_MAX, true, INT64_MAX / 2 + 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HalvedDamage(c.hp, c.destroyIfOne), c.damage) << "hp " << c.hp << " destroyIfOne " << c.destroyIfOne;
  }
}

}  // namespace
}  // namespace mg::test
