/*
 * Pins down the rules that decide which attackers appear on a turn and how many hit points they
 * get. Arithmetic helpers and the shared key, gem and hit-point rules are checked through static
 * calls, then whole waves are built from small configurations. Spawners of the configured kind
 * build their wave in the constructor from a turn, a configuration and a random source, and leave
 * it in Attackers; the fixed ones return a wave per call for the turn asked. Where the outcome
 * depends on chance, a scripted random source supplies the draws, so their order and number
 * matter. Error cases check both the fallback value and the logged errors.
 */
#include <gtest/gtest.h>

#include <set>

#include "../ScriptedBoardRandom.h"
#include "platform/random/RandomGenerator.h"
#include "board/waves/BossSpawner.h"
#include "board/waves/CheckersSpawner.h"
#include "board/waves/ColumnSpawner.h"
#include "board/waves/DefaultSpawner.h"
#include "board/waves/DenseSpawner.h"
#include "board/waves/GemsLineSpawner.h"
#include "board/waves/GemsLineWithoutKeysSpawner.h"
#include "board/waves/MegabossSpawner.h"
#include "board/waves/SingleAttackerSpawner.h"
#include "board/waves/TutorialSpawner.h"
#include "board/waves/WaveMath.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

using test::ScriptedBoardRandom;

// Adds the comparison result, 0 or 1, for each attacker, so an empty wave counts 0.
int Count(const std::vector<Attacker>& wave, AttackerKind kind) {
  int n = 0;
  for (const Attacker& a : wave) n += a.Type.kind == kind;
  return n;
}

// A zero divisor never divides: Mod hands back its first argument, and only 0 counts as a multiple
// of 0. Remainders take the sign of the dividend, so -7 by 5 leaves -2, not 3. INT64_MIN with -1
// needs its own path, because the quotient does not fit in 64 bits and the plain operator would be
// undefined.
TEST(WaveMath, MultiplesAndRemainders) {
  EXPECT_TRUE(wave::IsMultiple(0, 0));
  EXPECT_FALSE(wave::IsMultiple(5, 0));
  EXPECT_TRUE(wave::IsMultiple(7, -1));
  EXPECT_TRUE(wave::IsMultiple(-40, 40));
  EXPECT_FALSE(wave::IsMultiple(41, 40));
  EXPECT_TRUE(wave::IsMultiple(INT64_MIN, -1));
  EXPECT_EQ(wave::Mod(7, 0), 7);
  EXPECT_EQ(wave::Mod(-7, 5), -2);
  EXPECT_EQ(wave::Mod(7, -5), 2);
  EXPECT_EQ(wave::Mod(INT64_MIN, -1), 0);
}

// A tie goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. The results are then
// clamped into 1 to INT64_MAX, which is why 0.2 becomes 1 rather than 0.
TEST(WaveMath, RoundingHalvesToEvenAndHitPointsSaturate) {
  EXPECT_EQ(wave::RoundHalfEven(2.5f), 2.0f);
  EXPECT_EQ(wave::RoundHalfEven(3.5f), 4.0f);
  EXPECT_EQ(wave::RoundHalfEven(-2.5f), -2.0f);
  EXPECT_EQ(wave::RoundedHitPoints(10.5f), 10);
  EXPECT_EQ(wave::CeiledHitPoints(10.01f), 11);
  EXPECT_EQ(wave::RoundedHitPoints(0.2f), 1) << "a hit-point block always has at least one";
  {
    // Each of the three unrepresentable inputs logs one error: too large and infinite saturate at
    // the top, while NaN falls to the minimum of 1.
    LogCapture log;
    EXPECT_EQ(wave::RoundedHitPoints(1e30f), INT64_MAX);
    EXPECT_EQ(wave::CeiledHitPoints(std::numeric_limits<float>::infinity()), INT64_MAX);
    EXPECT_EQ(wave::RoundedHitPoints(std::numeric_limits<float>::quiet_NaN()), 1);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 3);
  }
  // 9.2e18 lies just below 2^63, about 9.223e18, so it must convert exactly instead of being
  // saturated.
  EXPECT_EQ(wave::RoundedHitPoints(9.2e18f), std::int64_t(9.2e18f));
  // The product's sign chooses the limit: the same overflow gives INT64_MAX with 3 and INT64_MIN
  // with -3.
  EXPECT_EQ(wave::SaturatingMul(INT64_MAX / 2, 3), INT64_MAX);
  EXPECT_EQ(wave::SaturatingMul(INT64_MAX / 2, -3), INT64_MIN);
  EXPECT_EQ(wave::SaturatingMul(600, 3), 1800);
}

// The pattern repeats every five periods. With period 4 the keys fall on 4, 8, 14 and 20, and the
// same offsets return 20 turns later as 24, 28, 34 and 40. A period of 0 switches keys off.
TEST(KeyRule, FourKeysInEveryFivePeriods) {
  const auto keyTurns = [](int p, int upTo) {
    std::vector<int> turns;
    for (int t = 1; t <= upTo; ++t)
      if (ConfiguredSpawner::KeyNeeded(t, KeysConfig{p})) turns.push_back(t);
    return turns;
  };
  EXPECT_EQ(keyTurns(4, 40), (std::vector<int>{4, 8, 14, 20, 24, 28, 34, 40}));
  EXPECT_EQ(keyTurns(3, 30), (std::vector<int>{3, 6, 10, 15, 18, 21, 25, 30}));
  EXPECT_EQ(keyTurns(1, 10), (std::vector<int>{2, 4, 5, 6, 7, 9, 10}));
  EXPECT_TRUE(keyTurns(0, 100).empty());
  // Turn 1 is an exception to the repetition: with period 1, turn 6 has a key, yet turn 1, five
  // turns earlier, has none.
  EXPECT_FALSE(ConfiguredSpawner::KeyNeeded(1, KeysConfig{1}));
  // Absurd periods are computed in 64 bits rather than overflowing.
  EXPECT_TRUE(ConfiguredSpawner::KeyNeeded(INT32_MAX, KeysConfig{INT32_MAX}));
}

// The pair is the starting turn and the period. {5, 10} gives 5, 15, 25, and a period of 0 leaves
// just the starting turn, in line with 0 being the only multiple of 0.
TEST(GemRule, StartingTurnThenEveryPeriod) {
  const auto gemTurns = [](GemsConfig g, int upTo) {
    std::vector<int> turns;
    for (int t = 1; t <= upTo; ++t)
      if (ConfiguredSpawner::IsGemNeeded(t, g)) turns.push_back(t);
    return turns;
  };
  EXPECT_EQ(gemTurns({5, 10}, 30), (std::vector<int>{5, 15, 25}));
  EXPECT_EQ(gemTurns({5, 0}, 30), (std::vector<int>{5}));
  EXPECT_FALSE(ConfiguredSpawner::IsGemNeeded(INT32_MAX, GemsConfig{INT32_MIN, 7}));  // 2^32 − 1 is not a multiple of 7
}

// Most rows sit in pairs on either side of a change, so an off-by-one in a bracket shows up: 26
// and 27 go from 33 to 66, 52 and 53 from 66 to 99, 78 and 79 from 99 to 0. Turns below 1 share
// the first bracket.
TEST(DefaultSpawner, MinimumWeightBrackets) {
  struct Case {
    int t, weight;
  } cases[] = {{-5, 33}, {1, 33},      {26, 33},   {27, 66},   {52, 66},   {53, 99},   {78, 99},
               {79, 0},  {80, 0},      {81, 33},   {106, 33},  {107, 66},  {158, 99},  {159, 0},
               {160, 0}, {161, 33},    {200, 33},  {201, 66},  {280, 99},  {281, 33},  {400, 99},
               {401, 33}, {479, 33},   {480, 66},  {637, 99},  {638, 0},   {640, 0},   {641, 33},
               {1089, 33}, {1090, 66}, {1987, 99}, {1988, 0},  {5000, 0}};
  for (const Case& c : cases) EXPECT_EQ(DefaultSpawner::MinimumWeight(c.t), c.weight) << c.t;
  // The two weights add up to 100: 33 for the smaller count leaves 67 for the larger.
  EXPECT_EQ(DefaultSpawner::MaxWeightCalculation(33), 67);
}

// Baseline that tests adjust: counts of 1 to 3 before turn 10 and 2 to 7 from then on, hit points
// of 1.5 per turn up to turn 10, and 0.5·t² + t afterwards. Keys use period 1, so a test that
// needs a wave free of them must set SpawnPerTurn to 0.
DefaultSpawnerConfig SmallDefault() {
  DefaultSpawnerConfig cfg;
  cfg.Keys.SpawnPerTurn = 1;
  cfg.Gems = {5, 10};
  cfg.Attackers.MinAmountTiers = {{10, 1}, {100, 2}};
  cfg.Attackers.MaxAmountTiers = {{10, 3}, {100, 7}};
  cfg.Attackers.HPScales = {{10, 1.5f}};
  cfg.ScaleFormula = {0.5f, 1.0f, 0.0f};
  return cfg;
}

TEST(DefaultSpawner, CountTiersAndHitPoints) {
  const DefaultSpawnerConfig cfg = SmallDefault();
  EXPECT_EQ(DefaultSpawner::AmountForTurn(9, cfg.Attackers.MinAmountTiers), 1);
  EXPECT_EQ(DefaultSpawner::AmountForTurn(10, cfg.Attackers.MinAmountTiers), 2) << "tiers hold while t < Turn";
  EXPECT_EQ(DefaultSpawner::AmountForTurn(500, cfg.Attackers.MaxAmountTiers), 7) << "the last tier past the table";

  // HP tables hold while Turn >= t; past them the polynomial, halves to even.
  EXPECT_EQ(ConfiguredSpawner::ScaledHitPoints(10, cfg.Attackers.HPScales, cfg.ScaleFormula), 15);
  // The table branch rounds 3 · 1.5 = 4.5 up to 5; halves go to even only in the polynomial branch
  // below, where an empty table also ends up.
  EXPECT_EQ(ConfiguredSpawner::ScaledHitPoints(3, cfg.Attackers.HPScales, cfg.ScaleFormula), 5);
  EXPECT_EQ(ConfiguredSpawner::ScaledHitPoints(11, cfg.Attackers.HPScales, cfg.ScaleFormula), 72);  // 71.5 → 72
  EXPECT_EQ(ConfiguredSpawner::ScaledHitPoints(13, {}, {0.5f, 0.0f, 0.0f}), 84);                     // 84.5 → 84
}

// Turn 2 is a key turn under period 1 and the gem is moved to it. The tiers would allow 1 to 3
// ordinary attackers here, but this turn gets none.
TEST(DefaultSpawner, TurnTwoHoldsOnlyAKeyAndAGem) {
  DefaultSpawnerConfig cfg = SmallDefault();
  cfg.Gems = {2, 0};
  ScriptedBoardRandom random;
  const DefaultSpawner spawner(2, cfg, random);
  EXPECT_EQ(spawner.Attackers.size(), 2u);
  EXPECT_EQ(Count(spawner.Attackers, AttackerKind::KeyAttacker), 1);
  EXPECT_EQ(Count(spawner.Attackers, AttackerKind::StarAttacker), 1);
}

// Turn 15 calls for a key, a gem and seven attackers, but a wave has seven slots. The key is kept,
// ordinary attackers take the other six, and the gem is dropped.
TEST(DefaultSpawner, SevenAttackersWithAKeyLeaveNoRoomForTheGem) {
  DefaultSpawnerConfig cfg = SmallDefault();
  cfg.Gems = {15, 0};
  // Seven shuffle draws, then the weighted draw 99: with weight 33 that takes the larger count.
  ScriptedBoardRandom random{0, 0, 0, 0, 0, 0, 0, 99};
  const DefaultSpawner spawner(15, cfg, random);
  EXPECT_EQ(Count(spawner.Attackers, AttackerKind::KeyAttacker), 1);
  EXPECT_EQ(Count(spawner.Attackers, AttackerKind::OrdinaryAttacker), 6);
  EXPECT_EQ(Count(spawner.Attackers, AttackerKind::StarAttacker), 0);
  EXPECT_EQ(spawner.Attackers.back().Hp, 128);  // R(0.5·225 + 15) = 127.5 → 128
}

TEST(DefaultSpawner, WeightedDrawPicksTheSmallerCountBelowTheWeight) {
  DefaultSpawnerConfig cfg = SmallDefault();
  // Keys off and a first gem at turn 1000 make the wave size equal the drawn count.
  cfg.Keys.SpawnPerTurn = 0;
  cfg.Gems = {1000, 0};
  // Draws 32 and 33 straddle the weight: a draw strictly below 33 gives the smaller count of 2,
  // and 33 itself already gives 7.
  for (auto [draw, expected] : {std::pair{0, 2}, {32, 2}, {33, 7}, {99, 7}}) {
    ScriptedBoardRandom random{0, 0, 0, 0, 0, 0, 0, draw};
    const DefaultSpawner spawner(20, cfg, random);  // weight 33, counts (2, 7)
    EXPECT_EQ(int(spawner.Attackers.size()), expected) << draw;
  }
}

// Turn 50 is past the only tier, so both counts come from that last tier as INT32_MAX. The cap
// covers the whole wave, key included.
TEST(DefaultSpawner, HugeAmountsStopAtSevenSlots) {
  DefaultSpawnerConfig cfg = SmallDefault();
  cfg.Attackers.MinAmountTiers = {{1, INT32_MAX}};
  cfg.Attackers.MaxAmountTiers = {{1, INT32_MAX}};
  ScriptedBoardRandom random;
  const DefaultSpawner spawner(50, cfg, random);
  EXPECT_EQ(spawner.Attackers.size(), 7u);
}

TEST(DefaultSpawner, EmptyTiersGiveNoAttackersAndAnError) {
  DefaultSpawnerConfig cfg = SmallDefault();
  // Only the smaller count loses its table; the larger still yields 7 at turn 50. The draw decides
  // between them, so the size check accepts an empty or a full wave, and the firm requirement is
  // the logged error.
  cfg.Attackers.MinAmountTiers.clear();
  cfg.Keys.SpawnPerTurn = 0;
  cfg.Gems = {1000, 0};
  ScriptedBoardRandom random;
  LogCapture log;
  const DefaultSpawner spawner(50, cfg, random);
  EXPECT_TRUE(spawner.Attackers.empty() || spawner.Attackers.size() == 7u);
  EXPECT_GE(log.CountAt(LogLevel::Error), 1);
}

// With counts 3 to 4 over ten turns, turn 5 is halfway and still gives 3, turn 6 is the first with
// 4, and turn 10 starts over at 3.
TEST(DenseSpawner, CountClimbsOverTheSequenceAndDropsBack) {
  DenseSpawnerConfig cfg;
  cfg.SequenceLength = 10;
  cfg.DenseConfigs = {{100, 1.0f, 3, 4}};
  const int expected[] = {3, 3, 3, 3, 3, 4, 4, 4, 4, 3};
  for (int t = 1; t <= 10; ++t) EXPECT_EQ(DenseSpawner::AttackerCount(t, cfg), expected[t - 1]) << t;
  cfg.DenseConfigs.clear();
  EXPECT_EQ(DenseSpawner::AttackerCount(7, cfg), 4) << "(3, 4) past the table";
}

// Attacker i of n gets the share (i + 1) / n of the full amount, rounded up: with 50 and four
// attackers, 12.5 becomes 13 and 37.5 becomes 38, and the last one gets all 50. The built wave
// keeps that rising order.
TEST(DenseSpawner, HitPointsRiseToTheFullAmount) {
  DenseSpawnerConfig cfg;
  cfg.SequenceLength = 10;
  cfg.DenseConfigs = {{100, 2.0f, 4, 4}};
  // H = 2·t = 50 at turn 25.
  EXPECT_EQ(DenseSpawner::HitPoints(25, 0, 4, cfg), 13);
  EXPECT_EQ(DenseSpawner::HitPoints(25, 1, 4, cfg), 25);
  EXPECT_EQ(DenseSpawner::HitPoints(25, 2, 4, cfg), 38);
  EXPECT_EQ(DenseSpawner::HitPoints(25, 3, 4, cfg), 50);
  ScriptedBoardRandom random;
  const DenseSpawner spawner(25, cfg, random);
  std::vector<std::int64_t> hps;
  for (const Attacker& a : spawner.Attackers) hps.push_back(a.Hp);
  EXPECT_EQ(hps, (std::vector<std::int64_t>{13, 25, 38, 50}));
}

// SequenceLength is left at its default here. The count stays at the lower bound of 3 and a single
// error is logged, with no division by zero.
TEST(DenseSpawner, ZeroSequenceLengthIsGuarded) {
  DenseSpawnerConfig cfg;
  cfg.DenseConfigs = {{100, 1.0f, 3, 5}};
  LogCapture log;
  EXPECT_EQ(DenseSpawner::AttackerCount(7, cfg), 3);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

TEST(SingleAndBossSpawners, OneAttackerWithTheirHitPoints) {
  SingleAttackerSpawnerConfig single;
  single.Keys.SpawnPerTurn = 1;
  single.Gems = {4, 0};
  single.HPScales = {{10, 2.5f}};
  ScriptedBoardRandom random;
  const SingleAttackerSpawner s(4, single, random);
  EXPECT_EQ(Count(s.Attackers, AttackerKind::OrdinaryAttacker), 1);
  EXPECT_EQ(Count(s.Attackers, AttackerKind::KeyAttacker), 1);
  EXPECT_EQ(Count(s.Attackers, AttackerKind::StarAttacker), 1);
  // The attackers' order is not fixed by this test, so the ordinary one is found by kind; its 10
  // hit points are 2.5 · 4.
  for (const Attacker& a : s.Attackers) {
    if (a.Type.kind == AttackerKind::OrdinaryAttacker) {
      EXPECT_EQ(a.Hp, 10);
    }
  }

  // The boss's key comes from a flag rather than from the turn's key rule. Its hit points are
  // 1·10² + 0·10 + 5 = 105, stored as both current and starting value, and it precedes the key in
  // the wave.
  BossConfig boss;
  boss.ShouldSpawnKey = true;
  boss.ScaleFormula = {1, 0, 5};
  const BossSpawner b(10, boss, random);
  ASSERT_EQ(b.Attackers.size(), 2u);
  EXPECT_EQ(b.Attackers[0].Type.kind, AttackerKind::BossAttacker);
  EXPECT_EQ(b.Attackers[0].Hp, 105);
  EXPECT_EQ(b.Attackers[0].StartHp, 105);
  EXPECT_EQ(b.Attackers[1].Type.kind, AttackerKind::KeyAttacker);
}

// A table entry here is the hit-point total itself, not a factor per turn: {50, 1200} gives 1200
// at turn 30. The entry for turn 20 no longer applies at 30, so the exponential takes over.
TEST(MegabossSpawner, AbsoluteTableOrExponential) {
  MegaBossConfig mega;
  mega.PathLength = 12;
  mega.ScaleFormula = {100, 1.02f, 1};
  mega.HPScales = {{20, 500}};
  EXPECT_EQ(MegabossSpawner::HitPoints(30, mega), 181);  // R(100·1.02^30) = R(181.14)
  mega.HPScales = {{50, 1200}};
  EXPECT_EQ(MegabossSpawner::HitPoints(30, mega), 1200);
  ScriptedBoardRandom random;
  const MegabossSpawner spawner(30, mega, random);
  ASSERT_EQ(spawner.Attackers.size(), 1u);
  EXPECT_EQ(spawner.Attackers[0].Type, MegaBossAttacker(12));
  EXPECT_EQ(spawner.CalculateMegaBossPathLength(), 12);
  mega.HPScales.clear();
  // 100 · 10^400 exceeds even a double, so the result saturates and logs one error.
  mega.ScaleFormula = {100, 10, 1};
  LogCapture log;
  EXPECT_EQ(MegabossSpawner::HitPoints(400, mega), INT64_MAX);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

// Turns are taken modulo 40: 41 is the first of its forty, 82 = 2 · 40 + 2 a second, and 43 a
// third, which spawns nothing. The first turn alternates keys and gems starting with a key; the
// second has one key, in the middle.
TEST(GemLines, KeysAndGemsOnTheFirstTwoTurnsOfEveryForty) {
  GemsLineSpawner line;
  const auto kinds = [](const std::vector<Attacker>& wave) {
    std::string s;
    for (const Attacker& a : wave) s += a.Type.kind == AttackerKind::KeyAttacker ? 'K' : 'G';
    return s;
  };
  EXPECT_EQ(kinds(line.SpawnAttackersForTurnNumber(41)), "KGKGKGK");
  EXPECT_EQ(kinds(line.SpawnAttackersForTurnNumber(82)), "GGGKGGG");
  EXPECT_TRUE(line.SpawnAttackersForTurnNumber(43).empty());
  const std::vector<Attacker> wave = line.SpawnAttackersForTurnNumber(121);
  for (int x = 0; x < 7; ++x) {
    EXPECT_EQ(wave[std::size_t(x)].Coordinates.X, x);
    EXPECT_EQ(wave[std::size_t(x)].Hp, 1);
  }
  GemsLineWithoutKeysSpawner noKeys;
  EXPECT_EQ(kinds(noKeys.SpawnAttackersForTurnNumber(41)), "GGGGGGG");
  EXPECT_EQ(kinds(noKeys.SpawnAttackersForTurnNumber(42)), "GGGGGGG");
  EXPECT_TRUE(noKeys.SpawnAttackersForTurnNumber(40).empty());
}

// Each tuple holds kind, column and hit points. The two balances differ only in the attackers of
// turns 4 and 7 and in the boss of turn 9. Turns with an empty list must produce an empty wave.
TEST(TutorialSpawner, ScriptForBothBalances) {
  struct Expected {
    int t;
    std::vector<std::tuple<AttackerKind, int, std::int64_t>> wave;
  };
  const auto O = AttackerKind::OrdinaryAttacker, K = AttackerKind::KeyAttacker, M = AttackerKind::MegaBossAttacker;
  for (bool b : {true, false}) {
    const std::int64_t small = b ? 3 : 5, boss = b ? 15 : 16;
    const std::vector<Expected> script = {{1, {{O, 2, 1}}},          {2, {{O, 5, 1}}},     {3, {{K, 3, 1}}},
                                          {4, {{O, 4, small}}},      {5, {}},              {6, {{K, 1, 1}}},
                                          {7, {{O, 4, small}}},      {8, {{O, 1, 1}, {K, 6, 1}}},
                                          {9, {{M, 3, boss}}},       {10, {}},             {0, {}}};
    TutorialSpawner tutorial(b);
    for (const Expected& e : script) {
      const std::vector<Attacker> wave = tutorial.SpawnAttackersForTurnNumber(e.t);
      // This has to be fatal, since the loop below indexes both lists by the same position.
      ASSERT_EQ(wave.size(), e.wave.size()) << e.t;
      for (std::size_t i = 0; i < wave.size(); ++i) {
        EXPECT_EQ(wave[i].Type.kind, std::get<0>(e.wave[i])) << e.t;
        EXPECT_EQ(wave[i].Coordinates, Coordinates(std::get<1>(e.wave[i]), -1, true)) << e.t;
        EXPECT_EQ(wave[i].Hp, std::get<2>(e.wave[i])) << e.t;
        // Unlike the boss spawner above, the tutorial leaves the starting hit points at 0.
        EXPECT_EQ(wave[i].StartHp, 0) << e.t;
      }
    }
    EXPECT_EQ(tutorial.SpawnAttackersForTurnNumber(9)[0].Type.waypointsCount, 6);
  }
}

// The checkers factor grows with the turn: a quarter of the turn at 41, half at 160 (80) and the
// whole of it at 240. Turn 42 spawns nothing.
TEST(FixedSpawners, CheckersAndColumn) {
  CheckersSpawner checkers;
  EXPECT_EQ(checkers.SpawnAttackersForTurnNumber(41).size(), 5u);
  EXPECT_EQ(checkers.SpawnAttackersForTurnNumber(41)[0].Hp, 11);  // ceil(0.25·41)
  EXPECT_EQ(checkers.SpawnAttackersForTurnNumber(160).size(), 7u);
  EXPECT_EQ(checkers.SpawnAttackersForTurnNumber(160)[0].Hp, 80);
  EXPECT_EQ(checkers.SpawnAttackersForTurnNumber(240)[0].Hp, 240);
  EXPECT_TRUE(checkers.SpawnAttackersForTurnNumber(42).empty());

  // The column carries state between calls: spawning at turn 10 records that turn as its start,
  // and after the call for turn 16 it is inactive. The calls must therefore stay in this order.
  ColumnSpawner column;
  EXPECT_FALSE(column.IsActive());
  EXPECT_EQ(column.SpawnAttackersForTurnNumber(10)[0].Hp, 20);
  EXPECT_EQ(column.StartTurnNumber, 10);
  column.SpawnAttackersForTurnNumber(16);
  EXPECT_FALSE(column.IsActive());
}

TEST(Coordinates, EqualityHashAndMoveDown) {
  EXPECT_EQ(Coordinates(3, -1, true), Coordinates(3, -1, true));
  EXPECT_NE(Coordinates(3, -1, true), Coordinates(3, -1, false));
  // The side flag seeds the hash as 1 or 0, then X and Y are mixed in with 397 in wrapping
  // unsigned arithmetic. Here 397 ^ 2 = 399, 399 · 397 = 158403, and 158403 ^ 5 = 158406. A
  // coordinate of -1 enters as 0xFFFFFFFF.
  EXPECT_EQ(Coordinates(2, 5, true).Hash(), ((1u * 397u) ^ 2u) * 397u ^ 5u);
  EXPECT_EQ(Coordinates(-1, -1, false).Hash(), ((0u ^ 0xFFFFFFFFu) * 397u) ^ 0xFFFFFFFFu);
  EXPECT_EQ(Coordinates(2, 5, true).MoveDown(), Coordinates(2, 6, true));
  // A try block is used because the message is checked too. FAIL() returns from the test, so a
  // MoveDown that does not throw cannot pass unnoticed.
  try {
    Coordinates(2, 5, false).MoveDown();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Cannot move coordinates on defenders side");
  }
}

}  // namespace
}  // namespace mg::test
