/*
 * Turns a feature's condition and suspended flag into a completion that happens once and that
 * TillUnlocked() waits on.
 */
#include "core/kits/features/GameFeature.h"

#include <stdexcept>

#include "core/settings/ShortTypeName.h"

namespace mg {

Task<bool> GameFeature::TillUnlocked() const {
  if (IsAvailable()) return Task<bool>::FromResult(true);
  return tcs_.GetTask();
}

void GameFeature::SetSuspendedTo(bool value) {
  if (!SupportsSuspension()) {
    throw std::logic_error("Feature " + ShortTypeNameOf(typeid(*this)) + " doesn't support suspension");
  }
  isSuspended_ = value;
}

void GameFeature::Check() {
  if (IsUnlocked() && !isSuspended_) Unlock();
}

void GameFeature::Unlock() {
  // The completed task is the mark shared with SettleAsAvailable(): whichever runs first makes the
  // other do nothing.
  if (tcs_.GetTask().IsCompleted()) return;
  Unsubscribe();
  tcs_.TrySetResult(true);
  // Dispatched last, so listeners find the wait already completed.
  FeatureUnlockedSignal->Dispatch(this);
}

void GameFeature::SettleAsAvailable() {
  if (tcs_.GetTask().IsCompleted()) return;
  Unsubscribe();
  tcs_.TrySetResult(true);
}

}  // namespace mg
