#pragma once
#include "core/kits/session/IDateTime.h"
#include "platform/di/Inject.h"

namespace mg {

/// The game clock's UTC time (the system's, on a real host), so tests and headless runs move it.
class SystemDateTime : public IDateTime {
  Inject<IClock> Clock;
  MG_INJECT(Clock)

 public:
  UtcTime UtcNow() const override { return Clock->UtcNow(); }
};

}  // namespace mg
