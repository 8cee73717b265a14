#pragma once
#include <string>

namespace mg {

/// How one reward's flight looks.
struct RewardVisualOptions {
  /// The amount against the amount at which the effect is full, 0 to 1.
  float NormalizedAmount = 0;
  int ParticlesCount = 0;
  std::string AmountText;
  std::string Icon;
  std::string ParticlesMaterial;
};

}  // namespace mg
