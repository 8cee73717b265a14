#pragma once
#include "platform/signals/Signal.h"

namespace mg {

/// Events of an ad rewarder; implemented by nothing in this game.
class IAdRewarderEvents {
 public:
  virtual ~IAdRewarderEvents() = default;
  virtual Signal<>& OnTimeoutStart() = 0;
  virtual Signal<>& OnTimeout() = 0;
  virtual Signal<>& OnRewarded() = 0;
};

}  // namespace mg
