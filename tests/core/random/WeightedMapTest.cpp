/*
 * Checks a map that lays its weights end to end and returns the entry whose stretch holds a drawn
 * integer, and a picker that draws from such a map while skipping excluded items. Scripted
 * generators fix the draw so that the edges between entries can be tested exactly. Seeded
 * generators cover the distribution, its repeatability and the error cases. The map shares its
 * generator with the test, which refills the script between calls and reads back the ranges asked
 * for.
 */
#include "core/random/WeightedMap.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/random/RandomPicker.h"
#include "platform/random/RandomSource.h"
#include "ScriptedRandom.h"

namespace mg::test {
namespace {


TEST(WeightedMap, DrawPicksTheEntryHoldingIt) {
  auto rnd = std::make_shared<ScriptedGenerator>();
  WeightedMap<std::string> map(rnd);
  map.Add("a", 3);
  map.Add("b", 5);
  // "a" holds draws 0 to 2 and "b" 3 to 7, so these are the first and last draw of each.
  rnd->ints = {0, 2, 3, 7};
  EXPECT_EQ(map.Get(), "a");
  EXPECT_EQ(map.Get(), "a");
  EXPECT_EQ(map.Get(), "b");
  EXPECT_EQ(map.Get(), "b");
  for (const auto& asked : rnd->asked) EXPECT_EQ(asked, std::make_pair(0, 8));
  EXPECT_EQ(map.ToString(), "WeightedMap :tuples=[(a, 3), (b, 5)]");
}

TEST(WeightedMap, ZeroWeightIsNeverChosen) {
  auto rnd = std::make_shared<ScriptedGenerator>();
  WeightedMap<int> map(rnd);
  // A zero weight has an empty stretch. Being added first, it would wrongly win draw 0 if the edge
  // test were off by one.
  map.Add(3, 0);
  map.Add(5, 10);
  for (int r = 0; r < 10; ++r) {
    rnd->ints = {r};
    EXPECT_EQ(map.Get(), 5) << r;
  }
}

TEST(WeightedMap, RemoveTakesTheLastEqualEntry) {
  auto rnd = std::make_shared<ScriptedGenerator>();
  WeightedMap<char> map(rnd);
  map.Add('a');
  map.Add('b');
  map.Add('a');
  map.Remove('a');
  ASSERT_EQ(map.GetTuples().size(), 2u);
  // Removing the first 'a' instead would have left b, a.
  EXPECT_EQ(map.GetTuples()[0].first, 'a');
  EXPECT_EQ(map.GetTuples()[1].first, 'b');
  // Each pair is the start and exclusive end of an entry's stretch; an entry added without a
  // weight gets 1.
  EXPECT_EQ(map.Weights(), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
  map.Remove('z');
  EXPECT_EQ(map.GetTuples().size(), 2u);
}

TEST(WeightedMap, EmptyMapsGiveTheDefault) {
  auto rnd = std::make_shared<ScriptedGenerator>();
  WeightedMap<int> map(rnd);
  // Even an empty map draws, so the script has to hold a number.
  rnd->ints = {0};
  EXPECT_EQ(map.Get(), 0);  // never filled: Next(0)

  map.Add(7, 4);
  auto none = map.Where([](int v) { return v > 100; });
  rnd->ints = {0};
  EXPECT_EQ(none->Get(), 0);
  EXPECT_EQ(map.GetTuples().size(), 1u);  // the source map is unchanged

  map.Clear();
  rnd->ints = {2};  // the total stays 4 from before; no entry holds the draw
  EXPECT_EQ(map.Get(), 0);
  EXPECT_EQ(map.Ceil(), 4);
}

TEST(WeightedMap, WhereKeepsOrderWeightsAndGenerator) {
  auto rnd = std::make_shared<ScriptedGenerator>();
  WeightedMap<int> map(rnd);
  map.Add(1, 2);
  map.Add(2, 3);
  map.Add(3, 4);
  auto odd = map.Where([](int v) { return v % 2 == 1; });
  // Without item 2 the stretches close up: 1 holds draws 0 and 1, and 3 holds 2 to 5, for a total
  // of 6.
  rnd->ints = {1, 2};
  EXPECT_EQ(odd->Get(), 1);
  EXPECT_EQ(odd->Get(), 3);
  EXPECT_EQ(rnd->asked.back(), std::make_pair(0, 6));
}

TEST(WeightedMap, NegativeTotalIsTheGeneratorsError) {
  WeightedMap<int> map(std::make_shared<RandomGenerator>(1));
  // Adding a negative weight is accepted; the error appears only when Get asks the generator for a
  // range ending below zero.
  map.Add(1, -5);
  EXPECT_THROW(map.Get(), std::invalid_argument);
}

TEST(WeightedMap, TotalBeyondThirtyTwoBitsIsRefused) {
  WeightedMap<int> map(std::make_shared<RandomGenerator>(1));
  map.Add(1, std::numeric_limits<int>::max());
  // The refusal comes from Add, before a wrapped total could reach a draw.
  EXPECT_THROW(map.Add(2, 1), std::overflow_error);
}

// With a seeded generator the counts are fixed numbers; they must also sit near
// the weights (a broken range walk would put them far off).
TEST(WeightedMap, SeededDistributionFollowsTheWeights) {
  auto rnd = std::make_shared<RandomGenerator>(2024);
  WeightedMap<int> map(rnd);
  map.Add(1, 70);
  map.Add(2, 30);
  map.Add(3, 0);
  std::map<int, int> counts;
  for (int i = 0; i < 10000; ++i) ++counts[map.Get()];
  // Uses count because indexing would insert a zero entry for 3 and spoil the comparison of the
  // two maps below.
  EXPECT_EQ(counts.count(3), 0u);
  // 70 of 100 parts of 10000 draws is 7000, with a standard deviation of about 46, so 200 leaves
  // ample room.
  EXPECT_NEAR(counts[1], 7000, 200);
  EXPECT_NEAR(counts[2], 3000, 200);

  // The same seed and the same order of adding must repeat the same draws and picks.
  auto replay = std::make_shared<RandomGenerator>(2024);
  WeightedMap<int> again(replay);
  again.Add(1, 70);
  again.Add(2, 30);
  again.Add(3, 0);
  std::map<int, int> replayed;
  for (int i = 0; i < 10000; ++i) ++replayed[again.Get()];
  EXPECT_EQ(replayed, counts);
}

TEST(RandomPicker, SkipsExcludedItems) {
  auto rnd = std::make_shared<ScriptedGenerator>();
  auto map = std::make_shared<WeightedMap<int>>(rnd);
  map->Add(1);
  map->Add(2);
  RandomPicker<int> picker(map);
  picker.Exclude(1);
  // The first two draws hit the excluded 1 and are thrown away; the third gives 2.
  rnd->ints = {0, 0, 1};
  EXPECT_EQ(picker.Get(), 2);
  EXPECT_TRUE(rnd->ints.empty());
  picker.Reset();
  rnd->ints = {0};
  EXPECT_EQ(picker.Get(), 1);
}

TEST(RandomPicker, NothingLeftIsAnErrorNotAHang) {
  auto map = std::make_shared<WeightedMap<int>>(std::make_shared<RandomGenerator>(1));
  map->Add(1);
  // Item 2 is not excluded, but with no weight it can't be drawn either. Redrawing until something
  // fits would loop forever, so the picker has to notice this.
  map->Add(2, 0);
  RandomPicker<int> picker(map);
  picker.Exclude(1);
  EXPECT_THROW(picker.Get(), std::logic_error);
  RandomPicker<int> empty(std::make_shared<WeightedMap<int>>(std::make_shared<RandomGenerator>(1)));
  EXPECT_THROW(empty.Get(), std::logic_error);
}

}  // namespace
}  // namespace mg::test
