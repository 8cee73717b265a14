// Prints the waves a run meets, turn by turn, for the designers' check of the
// difficulty curve: what enters the field, with how many hit points, beside the
// damage a player would have who collected every key and kept every defender.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "board/defenders/DefenderViewConfig.h"
#include "platform/random/RandomGenerator.h"
#include "board/waves/AttackersSpawnerFactory.h"
#include "board/waves/BossSpawner.h"
#include "board/waves/DefaultSpawner.h"
#include "board/waves/DenseSpawner.h"
#include "board/waves/MegabossSpawner.h"
#include "board/waves/SingleAttackerSpawner.h"
#include "board/waves/WaveMath.h"
#include "platform/scene/Resources.h"

namespace {

using namespace mg;

// Answers the factory's tutorial question from the loop's own turn counter. It holds a reference,
// so it follows each step without being told, and the counter must outlive it. With an end turn of
// 10, turn 10 is still tutorial and turn 11 is past it.
class TurnTutorial final : public ITutorialProgress {
 public:
  TurnTutorial(const int& turn, int endTurn) : turn_(turn), endTurn_(endTurn) {}
  bool HasTutorialPassed() const override { return turn_ > endTurn_; }

 private:
  const int& turn_;
  int endTurn_;
};

// The first match wins, so a spawner class derived from another must be tested before its base, or
// it would be printed under the base's name.
const char* KindOf(IAttackerSpawner* s) {
  if (dynamic_cast<TutorialSpawner*>(s)) return "tutorial";
  if (dynamic_cast<MegabossSpawner*>(s)) return "MEGA BOSS";
  if (dynamic_cast<BossSpawner*>(s)) return "BOSS";
  if (dynamic_cast<GemsLineSpawner*>(s) || dynamic_cast<GemsLineWithoutKeysSpawner*>(s)) return "gem line";
  if (dynamic_cast<DenseSpawner*>(s)) return "dense";
  if (dynamic_cast<SingleAttackerSpawner*>(s)) return "single";
  if (dynamic_cast<DefaultSpawner*>(s)) return "default";
  return "?";
}

// The spawn slot's level for the n-th defender of a run that starts at level 1.
int SpawnLevel(int count) {
  // From the 65th defender on, the count is shifted by one, which moves the later steps: level 2
  // starts at 16 and level 5 at 64, but level 6 at 81 instead of 80. The level stops at 32.
  const int d = count - 1 > 63 ? 1 : 0;
  return std::min(32, 1 + (count - d) / 16);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Prints the waves of a run for a seed"};
  std::uint64_t seed = 1;
  int turns = 200;
  std::string sequenceName = "EndlessMode";
  std::string resources = MG_RESOURCES_DIR;
  app.add_option("--seed", seed, "random seed")->capture_default_str();
  app.add_option("--turns", turns, "last turn printed")->capture_default_str()->check(CLI::Range(1, 1000000));
  app.add_option("--sequence", sequenceName, "spawner sequence")->capture_default_str();
  app.add_option("--resources", resources, "the resources folder holding the configuration defaults (Configs/)")
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  SpawnerSequence sequence;
  // An unknown name ends the program with status 2 before any configuration is loaded.
  if (!ParseSpawnerSequence(sequenceName, sequence)) {
    std::fprintf(stderr, "unknown spawner sequence \"%s\"\n", sequenceName.c_str());
    return 2;
  }

  const Resources folder(resources);
  const AttackersSpawnerConfig config = AttackersSpawnerConfig::LoadDefaults(folder);
  const DefenderViewConfig defenders = DefenderViewConfig::LoadDefaults(folder);
  RandomGenerator random(seed);
  AttackersSpawnerFactory factory(config, defenders, random);
  int turn = 0;
  // Bound to the same turn variable that the loop below advances; a separate loop counter would
  // leave the tutorial stuck at turn 0.
  TurnTutorial tutorial(turn, config.TutorialCfg.TutorialEndTurn);
  factory.TutorialManager = &tutorial;

  // The reference player: the run's first defender is free, each later one waits
  // for its level's key price, and merging keeps the sum of damage.
  int spawned = 1;
  int keysHeld = 0;
  // SpawnLevel(0) is level 1, so this is the damage of the free first defender, already counted in
  // spawned.
  std::int64_t refDamage = defenders.GetLevelRow(SpawnLevel(0)).Damage * defenders.GetLevelRow(SpawnLevel(0)).Shots;

  std::printf("seed %llu, sequence %s\n", static_cast<unsigned long long>(seed), sequenceName.c_str());
  std::printf("%5s  %-9s %6s  %-30s %9s %4s %4s %9s %6s\n", "turn", "wave", "blocks", "hit points", "total", "keys",
              "gems", "ref dmg", "hp/dmg");
  for (turn = 1; turn <= turns; ++turn) {
    std::shared_ptr<IAttackerSpawner> spawner;
    try {
      spawner = factory.GetSpawnerForTurnNumber(turn, sequence);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "turn %d: %s\n", turn, e.what());
      return 1;
    }
    const std::vector<Attacker> wave = spawner->SpawnAttackersForTurnNumber(turn);
    int blocks = 0, keys = 0, gems = 0;
    std::int64_t total = 0;
    std::string hp;
    for (const Attacker& a : wave) {
      switch (a.Type.kind) {
        case AttackerKind::KeyAttacker: ++keys; break;
        case AttackerKind::StarAttacker: ++gems; break;
        default:
          ++blocks;
          // Compares before adding, so a huge wave stops at INT64_MAX instead of overflowing.
          total = total > INT64_MAX - a.Hp ? INT64_MAX : total + a.Hp;
          if (!hp.empty()) hp += " ";
          hp += fmt::format("{}", a.Hp);
          if (a.Type.kind == AttackerKind::MegaBossAttacker) hp += fmt::format(" (way {})", a.Type.waypointsCount);
      }
    }
    // Cuts to 27 characters plus three dots, exactly the 30 of the column, so the columns after it
    // stay aligned.
    if (hp.size() > 30) hp = hp.substr(0, 27) + "...";
    // Total hit points per point of reference damage: 300 against 120 prints 2.50. With no damage
    // it prints 0.00 rather than dividing by zero.
    const double ratio = refDamage > 0 ? double(total) / double(refDamage) : 0.0;
    std::printf("%5d  %-9s %6d  %-30s %9lld %4d %4d %9lld %6.2f\n", turn, KindOf(spawner.get()), blocks, hp.c_str(),
                static_cast<long long>(total), keys, gems, static_cast<long long>(refDamage), ratio);

    // Keys are added after the row is printed, so what a wave drops strengthens the player only
    // from the next turn.
    keysHeld += keys;
    // Buys as many defenders as the keys allow. The price is looked up again each time, as a
    // purchase can raise the level: with 15 spawned the next costs the level 1 price, with 16 the
    // level 2 price. Leftover keys carry over.
    for (;;) {
      const SingleDefenderModel& row = defenders.GetLevelRow(SpawnLevel(spawned));
      if (keysHeld < row.Price) break;
      keysHeld -= row.Price;
      refDamage = mg::wave::SaturatingMul(row.Damage, row.Shots) + refDamage;
      ++spawned;
    }
  }
  return 0;
}
