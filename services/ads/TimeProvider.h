/*
 * Answers each request from the injected clock without caching, so injection has to come before
 * the first call.
 */
#pragma once
#include "platform/di/Inject.h"
#include "services/ads/ITimeProvider.h"

namespace mg {

/// The clock's UTC now.
class TimeProvider final : public ITimeProvider, public Injectable {
 public:
  UtcTime CurrentTime() const override { return clock->UtcNow(); }

 private:
  Inject<IClock> clock;
  MG_INJECT(clock)
};

}  // namespace mg
