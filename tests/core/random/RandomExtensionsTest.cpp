/*
 * Checks the random helpers with scripted draws where the exact result matters, and with seeded
 * generators where only the range or the spread does. A script throws once it runs out, so the
 * length of each queue also limits how many draws a helper may take. The integer ranges asked for
 * are recorded, which lets the tests check the bounds as well as the results. The name generator
 * is tested last, over a loader function and over a resource folder.
 */
#include "core/random/RandomExtensions.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/random/RandomNameGenerator.h"
#include "platform/random/RandomSource.h"
#include "ScriptedRandom.h"
#include "../settings/TempResources.h"

namespace mg::test {
namespace {


TEST(Randomize, AmountIsClamped) {
  ScriptedSource source;
  source.values = {0.0f, 1.0f, 0.5f, 0.0f, 1.0f, 0.0f, 0.3f};
  EXPECT_FLOAT_EQ(Randomize(100, 0.2f, source), 90);
  EXPECT_FLOAT_EQ(Randomize(100, 0.2f, source), 110);
  EXPECT_FLOAT_EQ(Randomize(100, 0.2f, source), 100);
  EXPECT_FLOAT_EQ(Randomize(100, 5, source), 50);   // as amount 1
  EXPECT_FLOAT_EQ(Randomize(100, 5, source), 150);
  EXPECT_FLOAT_EQ(Randomize(100, -1, source), 100);  // as amount 0
  EXPECT_FLOAT_EQ(Randomize(100, -1, source), 100);
}

TEST(FromRange, BothEndsCanComeOut) {
  ScriptedSource source;
  // The third draw lands a quarter of the way: 2 + 0.25 * 4 = 3.
  source.values = {0.0f, 1.0f, 0.25f};
  EXPECT_FLOAT_EQ(FromRange({2, 6}, source), 2);
  EXPECT_FLOAT_EQ(FromRange({2, 6}, source), 6);
  EXPECT_FLOAT_EQ(FromRange({2, 6}, source), 3);
}

TEST(RandomNormal, MeanOfTenDraws) {
  ScriptedSource source;
  // Five zeros and five ones average 0.5, the middle of 0 to 10. An eleventh draw would throw.
  for (int i = 0; i < 10; ++i) source.values.push_back(i % 2 ? 1.0f : 0.0f);
  EXPECT_FLOAT_EQ(RandomNormal(0, 10, source), 5);
  RandomSource seeded(11);
  for (int i = 0; i < 200; ++i) {
    const float v = RandomNormal(-1, 1, seeded);
    ASSERT_GE(v, -1);
    ASSERT_LE(v, 1);
  }
}

TEST(RandomElement, EmptyListGivesTheDefault) {
  ScriptedSource source;
  // One draw for three calls: the empty lists must return their default without drawing, or the
  // script would throw.
  source.ints = {2};
  std::vector<std::string> items{"a", "b", "c"};
  EXPECT_EQ(RandomElement(items, source), "c");
  EXPECT_EQ(RandomElement(std::vector<std::string>{}, source), "");
  EXPECT_EQ(RandomElement(std::vector<int>{}, source), 0);
  ScriptedGenerator rnd;
  rnd.ints = {1};
  EXPECT_EQ(RandomElement(items, rnd), "b");
  // The upper bound is the size and is exclusive.
  EXPECT_EQ(rnd.asked.back(), std::make_pair(0, 3));
}

TEST(Shuffle, EachStepDrawsFromANewGenerator) {
  ScriptedSource source;
  // Step i swaps item i with one drawn from i up to the end. Drawing 2 swaps a and c, then 1 and 2
  // leave their items in place, giving c, b, a.
  source.generatorInts = {2, 1, 2};
  std::vector<char> items{'a', 'b', 'c'};
  Shuffle(items, source);
  EXPECT_EQ(items, (std::vector<char>{'c', 'b', 'a'}));
  EXPECT_EQ(source.asked, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));

  std::vector<int> empty;
  // The script is used up by now, so a draw for the empty list would throw.
  Shuffle(empty, source);
  std::vector<int> one{7};
  source.generatorInts = {0};
  Shuffle(one, source);
  EXPECT_EQ(one, std::vector<int>{7});
}

// Over a seeded source every permutation of three comes out near equally often.
TEST(Shuffle, SeededPermutationsAreEven) {
  RandomSource source(77);
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> items{1, 2, 3};
    Shuffle(items, source);
    ++counts[items];
  }
  // Three items have 3! = 6 orders, so 6000 shuffles should give about 1000 of each.
  EXPECT_EQ(counts.size(), 6u);
  for (const auto& [perm, n] : counts) EXPECT_NEAR(n, 1000, 150);
}

TEST(NextLogarithmic, DrawsAndGuards) {
  ScriptedGenerator rnd;
  rnd.doubles = {0.3, 0.9};  // u2 > lambda
  EXPECT_EQ(NextLogarithmic(rnd, 10, 0.5), 1);
  // u2 = 0 would make k infinite: the pair is drawn again, u1 before u2.
  rnd.doubles = {0.5, 0.0, 0.5, 0.9};
  EXPECT_EQ(NextLogarithmic(rnd, 10, 0.5), 1);
  // An empty queue proves that both pairs were drawn, not just the first.
  EXPECT_TRUE(rnd.doubles.empty());
  // k = floor(ln(0.1) / ln(1 - e^(ln(0.5) * 0.5)) + 1) = floor(1.868 + 1) = 2
  rnd.doubles = {0.5, 0.1};
  EXPECT_EQ(NextLogarithmic(rnd, 10, 0.5), 2);
  rnd.doubles = {0.5, 0.1, 0.2, 0.7};  // 2 is not below maxValue 2: drawn again
  EXPECT_EQ(NextLogarithmic(rnd, 2, 0.5), 1);

  RandomGenerator seeded(5);
  // The maximum is exclusive and results start at 1, so 1 is the only possible answer whatever the
  // seed.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(NextLogarithmic(seeded, 2, 0.9), 1);
  // A maximum of 1 leaves no value to return, and lambda has to lie strictly between 0 and 1.
  EXPECT_THROW(NextLogarithmic(seeded, 1, 0.5), std::invalid_argument);
  EXPECT_THROW(NextLogarithmic(seeded, 5, 1.0), std::invalid_argument);
  EXPECT_THROW(NextLogarithmic(seeded, 5, 0.0), std::invalid_argument);
}

TEST(RandomNameGenerator, PicksNonEmptyLines) {
  ScriptedSource source;
  auto loader = [](const std::string& name) -> std::optional<std::string> {
    // Lines are split at \n alone and empty ones dropped, leaving three names; the carriage return
    // stays part of "Bo\r".
    if (name == "names") return std::string("Ada\n\nBo\r\nCy\n");
    if (name == "blank") return std::string("\n\n");
    return std::nullopt;
  };
  RandomNameGenerator names("names", loader, source);
  source.ints = {0, 1, 2};
  EXPECT_EQ(names.Generate(), "Ada");
  EXPECT_EQ(names.Generate(), "Bo\r");
  EXPECT_EQ(names.Generate(), "Cy");
  // Text with only empty lines fails just as a missing resource does. Construction and Generate
  // are both inside the check, so either may throw.
  EXPECT_THROW(RandomNameGenerator("blank", loader, source).Generate(), std::runtime_error);
  EXPECT_THROW(RandomNameGenerator("missing", loader, source).Generate(), std::runtime_error);
  TempResources folder;
  folder.Write("Names/heroes.txt", "Ada\nBo\n");
  source.ints = {1};
  EXPECT_EQ(RandomNameGenerator("Names/heroes", folder.Get(), source).Generate(), "Bo") << "found with its .txt";
  EXPECT_EQ(RandomNameGenerator::LoadResourceText(folder.Get(), "../etc/passwd"), std::nullopt);
  EXPECT_EQ(RandomNameGenerator::LoadResourceText(folder.Get(), "/etc/passwd"), std::nullopt);
}

}  // namespace
}  // namespace mg::test
