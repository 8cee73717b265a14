// How long the waves of a long run take to generate: turns 1 to 10,000 of the
// packaged Endless configuration, and mega boss ways of every length.
#include <benchmark/benchmark.h>

#include "board/defenders/DefenderViewConfig.h"
#include "board/path/AttackerPathGenerator.h"
#include "platform/random/RandomGenerator.h"
#include "board/waves/AttackersSpawnerFactory.h"
#include "platform/scene/Resources.h"

namespace {

void BM_WavesOfTenThousandTurns(benchmark::State& state) {
  const mg::AttackersSpawnerConfig cfg = mg::AttackersSpawnerConfig::LoadDefaults(mg::Resources(MG_RESOURCES_DIR));
  const mg::DefenderViewConfig view = mg::DefenderViewConfig::LoadDefaults(mg::Resources(MG_RESOURCES_DIR));
  std::uint64_t seed = 1;
  std::int64_t blocks = 0;
  for (auto _ : state) {
    mg::RandomGenerator random(seed++);
    mg::AttackersSpawnerFactory factory(cfg, view, random);
    for (int t = 1; t <= 10000; ++t) blocks += std::int64_t(factory.SpawnWave(t, mg::SpawnerSequence::EndlessMode).size());
  }
  benchmark::DoNotOptimize(blocks);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_WavesOfTenThousandTurns)->Unit(benchmark::kMillisecond);

void BM_MegaBossWays(benchmark::State& state) {
  mg::RandomGenerator random(1);
  mg::AttackerPathGenerator generator(random);
  int length = 6;
  for (auto _ : state) {
    benchmark::DoNotOptimize(generator.GeneratePath({3, 6}, length));
    length = length == 48 ? 6 : length + 1;
  }
}
BENCHMARK(BM_MegaBossWays);

}  // namespace
