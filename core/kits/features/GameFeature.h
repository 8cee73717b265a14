#pragma once
// A part of the game that opens when its own condition is met. A subclass listens in
// Subscribe() to whatever can change its condition and calls Check() on a change.
#include <string>

#include "core/kits/features/FeatureUnlocked.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

class GameFeature : public Injectable, public LifetimeOwner {
  Inject<FeatureUnlocked> FeatureUnlockedSignal;
  MG_INJECT(FeatureUnlockedSignal)

 public:
  virtual bool IsUnlocked() const = 0;
  virtual std::string Id() const = 0;
  virtual bool SupportsSuspension() const { return false; }
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}

  bool IsSuspended() const { return isSuspended_; }
  bool IsAvailable() const { return IsUnlocked() && !isSuspended_; }
  /// Done at once when available; otherwise when Unlock() comes.
  Task<bool> TillUnlocked() const;
  /// Throws std::logic_error when the feature cannot be suspended. Does not check the condition.
  void SetSuspendedTo(bool value);
  /// Unlocks when the condition holds and the feature is not suspended.
  void Check();
  /// Stops listening, completes the wait and tells FeatureUnlocked. A feature unlocks once:
  /// a later call does nothing, so a feature that listened twice is not announced twice.
  void Unlock();
  /// For a feature already available when the game starts: stops listening and completes
  /// the wait without telling anyone, so a later change cannot announce it as new.
  void SettleAsAvailable();

 private:
  bool isSuspended_ = false;
  TaskCompletionSource<bool> tcs_;
};

}  // namespace mg
