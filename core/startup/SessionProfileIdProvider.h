#pragma once
// The profile id support mail carries: the session's id.
#include <string>

#include "core/device/IProfileIdProvider.h"
#include "core/startup/SessionData.h"
#include "platform/di/Inject.h"

namespace mg {

class SessionProfileIdProvider final : public IProfileIdProvider {
  Inject<SessionData> Session;
  MG_INJECT(Session)

 public:
  std::string ProfileId() const override { return Session->Id; }
};

}  // namespace mg
