#include "platform/random/RandomSource.h"

#include <random>

namespace mg {

namespace {

std::uint64_t EntropySeed() {
  std::random_device device;
  return (std::uint64_t(device()) << 32) ^ std::uint64_t(device());
}

// 2^24 + 1 steps give every float in [0, 1] at the same spacing, 1 included.
constexpr std::uint64_t kUnitSteps = (std::uint64_t(1) << 24);

}  // namespace

RandomSource::RandomSource() : RandomSource(EntropySeed()) {}

RandomSource::RandomSource(std::uint64_t seed) : seed_(seed), engine_(seed) {}

std::uint64_t RandomSource::NextUInt64() {
  std::lock_guard lock(mutex_);
  return engine_.NextUInt64();
}

float RandomSource::Value() {
  std::lock_guard lock(mutex_);
  const std::uint64_t step = UniformBelow([this] { return engine_.NextUInt64(); }, kUnitSteps + 1);
  return float(double(step) / double(kUnitSteps));
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  std::lock_guard lock(mutex_);
  return engine_.Next(min, max);
}

float RandomSource::Range(float min, float max) {
  const float r = Value();
  return min + (max - min) * r;
}

std::unique_ptr<IRandomGenerator> RandomSource::NewGenerator() {
  return std::make_unique<RandomGenerator>(NextUInt64());
}

}  // namespace mg
