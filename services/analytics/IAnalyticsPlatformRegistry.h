#pragma once
#include <memory>

#include "services/analytics/IAnalyticsPlatform.h"

namespace mg {

/// The hub's registering side.
class IAnalyticsPlatformRegistry {
 public:
  virtual ~IAnalyticsPlatformRegistry() = default;
  /// Adds a platform at the end of the hand-out order; from then on it receives every event.
  /// Events sent before are not kept for it. The same platform may be added more than once.
  virtual void RegisterPlatform(std::shared_ptr<IAnalyticsPlatform> platform) = 0;
};

}  // namespace mg
