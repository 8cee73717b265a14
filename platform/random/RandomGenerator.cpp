#include "platform/random/RandomGenerator.h"

#include <stdexcept>
#include <string>

namespace mg {

RandomGenerator::RandomGenerator(std::uint64_t seed) : state_(seed) {}

int RandomGenerator::Next(int max) {
  if (max < 0) throw std::invalid_argument("max must not be negative: " + std::to_string(max));
  return Next(0, max);
}

int RandomGenerator::Next(int min, int max) {
  if (min > max)
    throw std::invalid_argument("min " + std::to_string(min) + " is greater than max " + std::to_string(max));
  const std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
  return int(std::int64_t(min) + std::int64_t(UniformBelow([this] { return NextUInt64(); }, span)));
}

double RandomGenerator::NextDouble() { return double(NextUInt64() >> 11) * 0x1.0p-53; }

}  // namespace mg
