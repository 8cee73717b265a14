#pragma once
// The connection check: players who see ads are asked to stay online. Each check has the
// reachability verifier look again, waits while it is pending and opens the check-connection
// window when the device is not online. Silent when the configuration turns it off or ads are
// disabled for the player. No state of its own: several checks may run at once.
#include <functional>

#include "board/signals/GameSignals.h"
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IAdDisabler.h"
#include "modes/connection/CheckConnectionConfig.h"
#include "modes/connection/IConnectionCheck.h"
#include "platform/di/Inject.h"
#include "platform/external/IReachabilityVerifier.h"

namespace mg {

class ConnectionCheckProvider : public IConnectionCheck {
  Inject<CheckConnectionConfig> Config;
  Inject<ICoroutineProvider> CoroutineProvider;
  Inject<ShowCheckConnectionWindow> ShowCheckConnectionWindowSignal;
  Inject<IAdDisabler> AdDisabler;
  Inject<IReachabilityVerifier> Verifier;
  MG_INJECT(Config, CoroutineProvider, ShowCheckConnectionWindowSignal, AdDisabler, Verifier)

 public:
  void CheckConnection() override;
  Routine CheckConnectionRoutine(std::function<void(bool)> onCompleted) override;
  int CheckConnectionInWave() const override { return Config->Data.CheckConnectionInWave; }
};

}  // namespace mg
