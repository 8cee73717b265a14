#pragma once

namespace mg {

struct DamageReceivedData;

/// Receives the result of every hit; served by the mode selector for the running mode.
class IScoreManager {
 public:
  virtual ~IScoreManager() = default;
  /// A block was hit: a hit that freed keys adds one key to the spawn slot.
  virtual void OnBlockReceiveDamage(const DamageReceivedData& data) = 0;
};

}  // namespace mg
