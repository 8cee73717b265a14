/*
 * Checks which wave generator the factory picks for a turn and what the waves look like. The
 * choice runs in a fixed order: tutorial, mega boss, boss, gem line and last the pattern rules of
 * the sequence, which repeat after their final rule. The early tests use a small handmade
 * configuration where each turn can be worked out by hand; the later ones run the packaged
 * configuration over many turns and seeds. KindOf turns the chosen generator into a name so that
 * the tests can compare choices as text.
 */
#include "board/waves/AttackersSpawnerFactory.h"

#include <gtest/gtest.h>

#include <set>

#include "../ScriptedBoardRandom.h"
#include "platform/random/RandomGenerator.h"
#include "board/waves/BossSpawner.h"
#include "board/waves/DefaultSpawner.h"
#include "board/waves/DenseSpawner.h"
#include "board/waves/MegabossSpawner.h"
#include "board/waves/SingleAttackerSpawner.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

// Passed from the start, so a test meets the tutorial only if it sets the flag to false.
class FixedTutorial final : public ITutorialProgress {
 public:
  bool passed = true;
  bool HasTutorialPassed() const override { return passed; }
};

// The first matching cast wins, so a generator type derived from another one in this list must be
// tested before its base. A null pointer fails every cast and gives "?". Variants without keys of
// the default, dense and single generators share the name of the plain ones.
std::string KindOf(const std::shared_ptr<IAttackerSpawner>& s) {
  IAttackerSpawner* p = s.get();
  if (dynamic_cast<TutorialSpawner*>(p)) return "Tutorial";
  if (dynamic_cast<MegabossSpawner*>(p)) return "Mega";
  if (dynamic_cast<BossSpawner*>(p)) return "Boss";
  if (dynamic_cast<GemsLineSpawner*>(p)) return "GemLine";
  if (dynamic_cast<GemsLineWithoutKeysSpawner*>(p)) return "GemLineNoKeys";
  if (dynamic_cast<DenseSpawner*>(p)) return "Dense";
  if (dynamic_cast<SingleAttackerSpawner*>(p)) return "Single";
  if (dynamic_cast<DefaultSpawner*>(p)) return "Default";
  return "?";
}

// A small configuration: boss every 10 from 10, mega every 20 from 20.
struct Fixture {
  // The configuration, view and random source must stay declared above the factory, because
  // members are built in this order and the factory is constructed from them. It is built while
  // cfg is still unfilled and reads it later, which is why tests can change f.cfg and see the
  // effect.
  AttackersSpawnerConfig cfg;
  DefenderViewConfig view;
  test::ScriptedBoardRandom random;
  FixedTutorial tutorial;
  AttackersSpawnerFactory factory{cfg, view, random};

  Fixture() {
    factory.TutorialManager = &tutorial;
    cfg.DefaultSpawnerCfg.Attackers.MinAmountTiers = {{1000, 1}};
    cfg.DefaultSpawnerCfg.Attackers.MaxAmountTiers = {{1000, 2}};
    // Copied only after the tiers are filled in, so the variant without keys has tiers too.
    cfg.DefaultSpawnerNoKeysCfg = cfg.DefaultSpawnerCfg;
    cfg.DenseSpawnerCfg.SequenceLength = 10;
    cfg.BossesCfg.Boss = {BossConfig{false, 10, 10, {}, {0, 1, 0}, "b"}};
    cfg.BossesCfg.MegaBoss = {MegaBossConfig{false, 20, 20, 8, {}, {1, 1, 1}, "m"}};
    for (SpawnerSequence s : kAllSpawnerSequences)
      cfg.PatternSwitchCfg.Sequences.push_back(
          PatternSwitchConfig{s, {{10, "Single"}, {30, "Dense"}, {60, "Default"}}, "b", "m"});
  }
};

// Calls GetSpawnerPattern directly, so turn 10 gives the pattern and not the boss. The period is
// the last rule's turn, 60: turn 90 becomes 30 and is Dense, 95 becomes 35 and is Default. Turn 60
// itself is not wrapped and is Default, while 120 wraps to 0 and falls under the first rule,
// Single.
TEST(AttackersSpawnerFactory, PatternRulesRepeatPastTheLastRule) {
  Fixture f;
  const PatternSwitchConfig& seq = f.cfg.PatternSwitchCfg.Sequences[0];
  struct Case {
    int t;
    const char* kind;
  } cases[] = {{5, "Single"}, {10, "Single"}, {11, "Dense"}, {30, "Dense"}, {31, "Default"},
               {60, "Default"}, {61, "Single"}, {120, "Single"}, {90, "Dense"}, {95, "Default"}};
  for (const Case& c : cases) EXPECT_EQ(KindOf(f.factory.GetSpawnerPattern(c.t, seq)), c.kind) << c.t;

  // Only a last rule at or below zero can leave a turn with no rule.
  PatternSwitchConfig gap{SpawnerSequence::EndlessMode, {{-1, "Single"}, {-5, "Dense"}}, "b", "m"};
  EXPECT_EQ(KindOf(f.factory.GetSpawnerPattern(3, gap)), "Default") << "no rule matches: the default generator";
}

// Case and trailing spaces count, and a name that matches nothing falls back to the default
// generator instead of failing.
TEST(AttackersSpawnerFactory, PatternNamesAreExact) {
  Fixture f;
  for (auto [name, kind] : {std::pair{"Default", "Default"}, {"Dense", "Dense"}, {"Single", "Single"},
                            {"DefaultNoKeys", "Default"}, {"DenseNoKeys", "Dense"}, {"SingleNoKeys", "Single"},
                            {"dense", "Default"}, {"", "Default"}, {"Single ", "Default"}})
    EXPECT_EQ(KindOf(f.factory.GetSpawner(15, name)), kind) << name;
}

TEST(AttackersSpawnerFactory, NoKeyVariantsUseTheirOwnConfiguration) {
  Fixture f;
  f.cfg.DenseSpawnerCfg.Keys.SpawnPerTurn = 1;
  // The copy is taken before the key rate is changed, so the two configurations differ in that
  // value alone and the key counts 1 and 0 can only come from it.
  f.cfg.DenseSpawnerNoKeysCfg = f.cfg.DenseSpawnerCfg;
  f.cfg.DenseSpawnerNoKeysCfg.Keys.SpawnPerTurn = 0;
  const auto keys = [](const std::vector<Attacker>& wave) {
    int n = 0;
    for (const Attacker& a : wave) n += a.Type.kind == AttackerKind::KeyAttacker;
    return n;
  };
  EXPECT_EQ(keys(f.factory.GetSpawner(4, "Dense")->SpawnAttackersForTurnNumber(4)), 1);
  EXPECT_EQ(keys(f.factory.GetSpawner(4, "DenseNoKeys")->SpawnAttackersForTurnNumber(4)), 0);
}

// Turn 20 suits both bosses and the mega boss wins. Gem lines fall on the two turns after a
// multiple of 40, so 41, 42, 81 and 121 qualify; turns 1 and 2 leave the same remainders but come
// before turn 40 and follow the pattern. Gem turns never end in 0 and so cannot clash with a boss
// turn here.
TEST(AttackersSpawnerFactory, BossesAndGemLinesTakePrecedence) {
  Fixture f;
  struct Case {
    int t;
    SpawnerSequence seq;
    const char* kind;
  } cases[] = {{20, SpawnerSequence::EndlessMode, "Mega"},     {40, SpawnerSequence::EndlessMode, "Mega"},
               {30, SpawnerSequence::EndlessMode, "Boss"},     {10, SpawnerSequence::EndlessMode, "Boss"},
               {41, SpawnerSequence::EndlessMode, "GemLine"},  {42, SpawnerSequence::DailyChallenge, "GemLine"},
               {81, SpawnerSequence::NoKeys, "GemLineNoKeys"}, {43, SpawnerSequence::EndlessMode, "Default"},
               {1, SpawnerSequence::EndlessMode, "Single"},    {2, SpawnerSequence::EndlessMode, "Single"},
               {121, SpawnerSequence::DenseSpawner, "GemLine"}};
  for (const Case& c : cases) EXPECT_EQ(KindOf(f.factory.GetSpawnerForTurnNumber(c.t, c.seq)), c.kind) << c.t;
  // Compares the pointers: both must be the same object, not just the same kind.
  EXPECT_EQ(f.factory.GetSpawnerForTurnNumber(41, SpawnerSequence::EndlessMode), f.factory.GemsLineSpawner)
      << "the gem line generator is shared";
}

TEST(AttackersSpawnerFactory, TutorialWinsOverEverythingUntilPassed) {
  Fixture f;
  f.tutorial.passed = false;
  f.view.Data.ShowDamage = true;
  // Turn 10 would otherwise be a boss, 20 a mega boss and 41 a gem line.
  for (int t : {1, 9, 10, 20, 41}) EXPECT_EQ(KindOf(f.factory.GetSpawnerForTurnNumber(t, SpawnerSequence::EndlessMode)), "Tutorial");
  EXPECT_EQ(f.factory.SpawnWave(4, SpawnerSequence::EndlessMode)[0].Hp, 3);
  // Changed after the factory was built, so the view is read when the wave is made: the same turn
  // 4 gives 3 hit points with damage shown and 5 without.
  f.view.Data.ShowDamage = false;
  EXPECT_EQ(f.factory.SpawnWave(4, SpawnerSequence::EndlessMode)[0].Hp, 5);
}

TEST(AttackersSpawnerFactory, MissingConfigurationThrowsInsteadOfCrashing) {
  Fixture f;
  f.cfg.PatternSwitchCfg.Sequences.erase(f.cfg.PatternSwitchCfg.Sequences.begin() + 1);  // NoKeys
  f.tutorial.passed = false;
  // Thrown although the tutorial is still running, so the sequence is looked up before the
  // tutorial is considered.
  EXPECT_THROW(f.factory.GetSpawnerForTurnNumber(3, SpawnerSequence::NoKeys), std::runtime_error);

  f.cfg.PatternSwitchCfg.Sequences[0].BossSpawnerID = "nobody";
  EXPECT_NO_THROW(f.factory.GetSpawnerForTurnNumber(3, SpawnerSequence::EndlessMode)) << "the tutorial needs no boss";
  f.tutorial.passed = true;
  // Turn 3 is no boss turn, yet the unknown id throws: after the tutorial the bosses are looked up
  // on every turn, before the turn is tested against them.
  EXPECT_THROW(f.factory.GetSpawnerForTurnNumber(3, SpawnerSequence::EndlessMode), std::runtime_error);

  // Puts the id right again, so that the empty rule list is the only thing left to throw.
  f.cfg.PatternSwitchCfg.Sequences[0].BossSpawnerID = "b";
  f.cfg.PatternSwitchCfg.Sequences[0].SpawnRules.clear();
  EXPECT_THROW(f.factory.GetSpawnerForTurnNumber(3, SpawnerSequence::EndlessMode), std::runtime_error);
}

// The packaged Endless run, turn by turn, against the rules restated plainly.
TEST(AttackersSpawnerFactory, GeneratorOfEveryTurnOfThePackagedEndlessRun) {
  const AttackersSpawnerConfig cfg = AttackersSpawnerConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  const DefenderViewConfig view = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  RandomGenerator random(7);
  FixedTutorial tutorial;
  AttackersSpawnerFactory factory(cfg, view, random);
  factory.TutorialManager = &tutorial;
  const PatternSwitchConfig& seq = *cfg.PatternSwitchCfg.GetSequenceByType(SpawnerSequence::EndlessMode);
  const MegaBossConfig& mega = *cfg.BossesCfg.GetMegaBossConfigByID(seq.MegaBossSpawnerID);
  const BossConfig& boss = *cfg.BossesCfg.GetBossConfigByID(seq.BossSpawnerID);
  const int period = seq.SpawnRules.back().Turn;

  for (int t = 1; t <= 400; ++t) {
    // Set anew for every turn, as the game would move from the tutorial to the normal run after
    // TutorialEndTurn.
    tutorial.passed = t > cfg.TutorialCfg.TutorialEndTurn;
    std::string expected;
    if (!tutorial.passed) expected = "Tutorial";
    else if (t >= mega.StartingTurn && t % mega.SpawnPerTurn == 0) expected = "Mega";
    else if (t >= boss.StartingTurn && t % boss.SpawnPerTurn == 0) expected = "Boss";
    else if (t >= 40 && (t % 40 == 1 || t % 40 == 2)) expected = "GemLine";
    else {
      // Strictly greater: the period's own turn keeps its number and still meets the last rule,
      // while later multiples become 0 and meet the first.
      const int u = t > period ? t % period : t;
      std::string pattern = "Default";
      // Takes the first rule whose turn reaches u; later rules may reach it too, so the loop has
      // to stop there.
      for (const SpawnerSwitchConfig& r : seq.SpawnRules)
        if (r.Turn >= u) {
          pattern = r.Pattern;
          break;
        }
      // The rule's name is compared with KindOf's answer, so this holds only while the packaged
      // Endless rules use plain names; "DenseNoKeys" would be expected here but KindOf says
      // "Dense".
      expected = pattern;
    }
    EXPECT_EQ(KindOf(factory.GetSpawnerForTurnNumber(t, SpawnerSequence::EndlessMode)), expected) << "turn " << t;
  }
}

TEST(AttackersSpawnerFactory, EveryWaveFitsTheSevenColumnsForManySeeds) {
  const AttackersSpawnerConfig cfg = AttackersSpawnerConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  const DefenderViewConfig view = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    RandomGenerator random(seed);
    // One factory per seed serves all sequences in turn, so anything it remembers from one
    // sequence is carried into the next, where turns start again at 1.
    AttackersSpawnerFactory factory(cfg, view, random);
    for (SpawnerSequence sequence : kAllSpawnerSequences) {
      // Every turn up to 100, then every seventh. As 7 shares no factor with 40, the samples keep
      // shifting through the gem line cycle instead of hitting the same places.
      for (int t = 1; t <= 700; t += (t < 100 ? 1 : 7)) {
        const std::vector<Attacker> wave = factory.SpawnWave(t, sequence);
        ASSERT_LE(wave.size(), 7u);
        std::set<int> columns;
        for (const Attacker& a : wave) {
          EXPECT_GE(a.Coordinates.X, 0);
          EXPECT_LE(a.Coordinates.X, 6);
          EXPECT_EQ(a.Coordinates.Y, -1);
          EXPECT_GE(a.Hp, 1);
          columns.insert(a.Coordinates.X);
        }
        // A set drops repeats, so fewer columns than attackers means that two share one.
        EXPECT_EQ(columns.size(), wave.size()) << "two attackers in one column on turn " << t;
      }
    }
  }
}

TEST(AttackersSpawnerFactory, SameSeedSameWaves) {
  const AttackersSpawnerConfig cfg = AttackersSpawnerConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  const DefenderViewConfig view = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  // Each factory needs its own generator: with a shared one the two would take alternate draws and
  // differ.
  RandomGenerator a(99), b(99);
  AttackersSpawnerFactory fa(cfg, view, a), fb(cfg, view, b);
  // Stops at the first difference, because once the draws are out of step later turns would differ
  // as well and say nothing new.
  for (int t = 1; t <= 300; ++t)
    ASSERT_EQ(fa.SpawnWave(t, SpawnerSequence::EndlessMode), fb.SpawnWave(t, SpawnerSequence::EndlessMode)) << t;
}

}  // namespace
}  // namespace mg::test
