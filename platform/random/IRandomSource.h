#pragma once
// The one source every random draw of the game comes from. Seeded, it replays a
// run exactly; the generators it hands out are seeded from it too.
// Errors: as IRandomGenerator: std::invalid_argument for an empty or reversed range.
#include <cstdint>
#include <memory>

#include "platform/random/IRandomGenerator.h"

namespace mg {

class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  /// 64 uniformly random bits.
  virtual std::uint64_t NextUInt64() = 0;
  /// Uniform in [0, 1], both ends possible.
  virtual float Value() = 0;
  /// Uniform in [min, max), max excluded; min when max <= min.
  virtual int Range(int min, int max) = 0;
  /// Uniform in [min, max], both ends possible (the ends may come in either order).
  virtual float Range(float min, float max) = 0;
  /// A new generator object with a fresh seed drawn from this source, so two made
  /// one after the other give unrelated sequences.
  virtual std::unique_ptr<IRandomGenerator> NewGenerator() = 0;
};

}  // namespace mg
