#pragma once
#include <memory>
#include <string>
#include <vector>

namespace mg {

class GameFeature;

/// Stored switches that hold features back (a tester's tool of debug builds).
class IFeatureSuspender {
 public:
  virtual ~IFeatureSuspender() = default;
  /// Reads and applies the stored switch of every feature that can be suspended.
  virtual void ProcessSuspendedFeatures(const std::vector<std::shared_ptr<GameFeature>>& features) = 0;
  /// Stores and applies a feature's switch; an id without a switch is ignored.
  virtual void SetFeatureSuspendedTo(const std::string& featureId, bool value) = 0;
};

}  // namespace mg
