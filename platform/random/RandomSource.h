#pragma once
// The game's random source. Seeded (the command line's --seed) it replays a run;
// unseeded it takes its seed from the system's entropy. The host makes the one the game
// draws from and hands it out (injection, scene services); there is no process-wide one.
// Errors: as IRandomGenerator: std::invalid_argument for an empty or reversed range.
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/random/IRandomSource.h"
#include "platform/random/RandomGenerator.h"

namespace mg {

class RandomSource final : public IRandomSource {
 public:
  /// Seeded from std::random_device.
  RandomSource();
  /// Every draw, and every generator it makes, follows from `seed`.
  explicit RandomSource(std::uint64_t seed);

  /// The seed this source started from (logged so a run can be replayed).
  std::uint64_t Seed() const { return seed_; }

  /// IRandomSource.h; safe from any thread (one lock), so the order of draws across threads
  /// decides the values.
  std::uint64_t NextUInt64() override;
  float Value() override;
  int Range(int min, int max) override;
  float Range(float min, float max) override;
  std::unique_ptr<IRandomGenerator> NewGenerator() override;

 private:
  std::uint64_t seed_;
  std::mutex mutex_;
  RandomGenerator engine_;
};

}  // namespace mg
