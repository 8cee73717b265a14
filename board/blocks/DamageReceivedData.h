#pragma once
#include <cstdint>

namespace mg {

/// What one hit did: hit points removed, keys won, gem blocks destroyed (the gems
/// themselves are paid by the gem block through the rewarder).
struct DamageReceivedData {
  DamageReceivedData() = default;
  DamageReceivedData(std::int64_t damage, int keys, int stars) : damage(damage), keys(keys), stars(stars) {}

  std::int64_t damage = 0;
  int keys = 0;
  int stars = 0;

  friend bool operator==(const DamageReceivedData&, const DamageReceivedData&) = default;
};

}  // namespace mg
