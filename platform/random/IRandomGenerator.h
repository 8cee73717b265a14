#pragma once
// A generator object: its own stream of draws, used by one thread at a time.
// Errors: throws std::invalid_argument for an empty or reversed range.
#include <cstdint>

namespace mg {

class IRandomGenerator {
 public:
  virtual ~IRandomGenerator() = default;
  /// Uniform in [0, max); 0 when max is 0. Throws std::invalid_argument if max < 0.
  virtual int Next(int max) = 0;
  /// Uniform in [min, max); min when they are equal. Throws std::invalid_argument if min > max.
  virtual int Next(int min, int max) = 0;
  /// Uniform in [0, 1).
  virtual double NextDouble() = 0;
};

}  // namespace mg
