#pragma once

namespace mg {

/// What others may read of the Daily challenge.
class IDailyChallengeModeInfo {
 public:
  virtual ~IDailyChallengeModeInfo() = default;
  /// The challenge's current wave.
  virtual int Wave() const = 0;
};

}  // namespace mg
