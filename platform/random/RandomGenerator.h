#pragma once
// A seeded generator object (SplitMix64: small, fast and statistically sound for a
// game's draws); everything is computed by our own code, so a seed gives the same
// sequence on every machine and standard library.
// Errors: throws std::invalid_argument for an empty or reversed range.
#include <cstdint>

#include "platform/random/IRandomGenerator.h"

namespace mg {

class RandomGenerator final : public IRandomGenerator {
 public:
  /// A generator whose whole sequence follows from `seed`.
  explicit RandomGenerator(std::uint64_t seed);

  /// IRandomGenerator.h; one thread at a time (no lock: give each user its own generator).
  int Next(int max) override;
  int Next(int min, int max) override;
  double NextDouble() override;
  /// 64 raw bits.
  std::uint64_t NextUInt64() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

/// Uniform in [0, bound) from a 64-bit bit source, without modulo bias; 0 for bound 0.
template <typename Bits>
std::uint64_t UniformBelow(Bits&& next, std::uint64_t bound) {
  if (bound == 0) return 0;
  // Lemire's multiply-and-shift: the high half of bits x bound, rejecting the few low
  // halves that would bias it. The game draws in hot loops (waves, paths), and this
  // needs a division only on the rare rejection path.
  unsigned __int128 product = static_cast<unsigned __int128>(next()) * bound;
  auto low = static_cast<std::uint64_t>(product);
  if (low < bound) {
    const std::uint64_t threshold = (0 - bound) % bound;
    while (low < threshold) {
      product = static_cast<unsigned __int128>(next()) * bound;
      low = static_cast<std::uint64_t>(product);
    }
  }
  return static_cast<std::uint64_t>(product >> 64);
}

}  // namespace mg
