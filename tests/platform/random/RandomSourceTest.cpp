/*
 * Checks seeded random sources, the generators made from them and the GUIDs built from their
 * values. The replay tests draw from equal seeds in the same order, because each draw moves a
 * source on. The range tests sample many times and gather the integer results in a set, which
 * shows both that the expected values turn up and that no others do.
 */
#include "platform/random/RandomSource.h"

#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/random/Guid.h"
#include "platform/random/RandomGenerator.h"

namespace mg::test {
namespace {

std::vector<std::uint64_t> Draws(IRandomSource& source, int n) {
  std::vector<std::uint64_t> out;
  for (int i = 0; i < n; ++i) out.push_back(source.NextUInt64());
  return out;
}

TEST(RandomSource, SameSeedReplaysEverything) {
  RandomSource a(42), b(42), c(43);
  EXPECT_EQ(a.Seed(), 42u);
  const auto fromA = Draws(a, 5);
  EXPECT_EQ(Draws(b, 5), fromA);
  EXPECT_NE(Draws(c, 5), fromA);
  // Sources a and b have each given five values by now, so they stand at the same point and the
  // generators made next must agree too.
  auto ga = a.NewGenerator();
  auto gb = b.NewGenerator();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ga->Next(1000), gb->Next(1000));
  EXPECT_EQ(Guid::NewGuid(a), Guid::NewGuid(b));
}

TEST(RandomSource, GeneratorsMadeOneAfterAnotherDiffer) {
  RandomSource source(7);
  auto first = source.NewGenerator();
  auto second = source.NewGenerator();
  int same = 0;
  // Each equal pair adds one. Up to two chance matches in 50 are let through, while two generators
  // in the same state would give 50.
  for (int i = 0; i < 50; ++i) same += first->Next(1 << 30) == second->Next(1 << 30);
  EXPECT_LT(same, 3);
}

TEST(RandomSource, UnseededSourcesDiffer) {
  RandomSource a, b;
  EXPECT_NE(a.Seed(), b.Seed());
}

// Every result lies in its range, and over many draws both ends of the inclusive
// ranges come out (the unit draw has 2^24 + 1 values, so a draw of exactly 0 or 1
// is rare: checked on the integer form instead).
TEST(RandomSource, RangesAndEnds) {
  RandomSource source(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const float v = source.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const int r = source.Range(-3, 3);
    ASSERT_GE(r, -3);
    ASSERT_LT(r, 3);
    seen.insert(r);
    const float f = source.Range(2.0f, 4.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 4.0f);
  }
  // The integer range leaves out its upper end, so 3 must not appear, whereas the float range
  // above accepts 4.0.
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
  EXPECT_EQ(source.Range(5, 5), 5);
  EXPECT_EQ(source.Range(5, 1), 5);
}

TEST(RandomGenerator, BoundsAndErrors) {
  RandomGenerator g(3);
  EXPECT_EQ(g.Next(0), 0);
  EXPECT_EQ(g.Next(4, 4), 4);
  EXPECT_THROW(g.Next(-1), std::invalid_argument);
  EXPECT_THROW(g.Next(5, 4), std::invalid_argument);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    // The width of this range is 4294967295, which does not fit in an int, so computing it in int
    // would overflow.
    const int r = g.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    (void)r;
    const double d = g.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    seen.insert(g.Next(3));
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(Guid, VersionFourTextAndParse) {
  RandomSource source(5);
  std::set<std::string> texts;
  for (int i = 0; i < 100; ++i) {
    const Guid guid = Guid::NewGuid(source);
    const std::string text = guid.ToString();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[8], '-');
    EXPECT_EQ(text[14], '4');
    // Character 19 opens the fourth group and holds the variant, whose top two bits are 10, which
    // leaves 8, 9, a or b.
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
    EXPECT_EQ(Guid::Parse(text), guid);
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 100u);
  EXPECT_EQ(Guid::Parse("0123456789ABCDEF0123456789abcdef"), std::nullopt);
  EXPECT_EQ(Guid::Parse("01234567-89ab-cdef-0123-456789abcdeg"), std::nullopt);
  EXPECT_EQ(Guid::Parse("01234567-89AB-cdef-0123-456789abcdef")->ToString(), "01234567-89ab-cdef-0123-456789abcdef");
}

}  // namespace
}  // namespace mg::test
