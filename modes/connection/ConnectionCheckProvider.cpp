/*
 * Runs one reachability check as a coroutine that is resumed once per update until the verifier
 * has an answer. CheckConnection hands it to the shared coroutine runner with no callback, while
 * CheckConnectionRoutine gives the same routine to a caller who wants the result.
 */
#include "modes/connection/ConnectionCheckProvider.h"

#include <utility>

#include "platform/log/Log.h"

namespace mg {

namespace {

// The provider is one of the game's single instances and outlives every routine it starts.
Routine Check(const CheckConnectionConfig* config, const IAdDisabler* ads, IReachabilityVerifier* verifier,
              ShowCheckConnectionWindow* window, std::function<void(bool)> onCompleted) {
  // A skipped check reports true, so a caller waiting for the answer goes on as if online.
  if (!config->Data.ShouldCheckConnection || ads->ShouldDisableAds()) {
    if (onCompleted) onCompleted(true);
    co_return;
  }
  // Set to pending before the loop; otherwise a status left by an earlier check would end the wait
  // at once and be taken as the new result.
  verifier->SetStatus(ReachabilityStatus::PendingVerification);
  while (verifier->Status() == ReachabilityStatus::PendingVerification) co_await NextUpdate{};
  const ReachabilityStatus status = verifier->Status();
  LogWarning(ReachabilityStatusName(status));
  const bool online = status == ReachabilityStatus::Verified;
  // Any settled status other than Verified counts as offline, and the window is asked for before
  // the callback learns of it.
  if (!online) window->Dispatch(false);
  if (onCompleted) onCompleted(online);
}

}  // namespace

void ConnectionCheckProvider::CheckConnection() { CoroutineProvider->StartCoroutine(CheckConnectionRoutine(nullptr)); }

Routine ConnectionCheckProvider::CheckConnectionRoutine(std::function<void(bool)> onCompleted) {
  return Check(&*Config, &*AdDisabler, &*Verifier, &*ShowCheckConnectionWindowSignal, std::move(onCompleted));
}

}  // namespace mg
