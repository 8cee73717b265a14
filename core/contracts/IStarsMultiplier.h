#pragma once

namespace mg {

/// The bought double-gems perk.
class IStarsMultiplier {
 public:
  virtual ~IStarsMultiplier() = default;
  /// True while the perk is active.
  virtual bool IsActive() const = 0;
};

}  // namespace mg
