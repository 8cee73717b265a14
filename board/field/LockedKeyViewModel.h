#pragma once
// One key slot of the spawn slot's lock: a key may be assigned (flying) before the slot
// shows it collected.
#include <functional>
#include <string>

#include "platform/signals/Signal.h"
#include "platform/tween/Tween.h"

namespace mg {

class TweenEngine;

class LockedKeyViewModel {
 public:
  /// Raised with "Collected" or "ActualCollected" when that value changes.
  using PropertyChangedEvent = Signal<std::string>;

  /// Delayed collections run on this engine's unscaled time.
  explicit LockedKeyViewModel(TweenEngine& tweens);
  ~LockedKeyViewModel();
  LockedKeyViewModel(const LockedKeyViewModel&) = delete;
  LockedKeyViewModel& operator=(const LockedKeyViewModel&) = delete;

  /// The slot shows a key.
  bool Collected() const { return collected_; }
  /// A key has been assigned to the slot, possibly still flying.
  bool ActualCollected() const { return actualCollected_; }

  /// ActualCollected at once; Collected after delay seconds of real time (a key's flight
  /// is not slowed by the game's time scale), then onCollected.
  void DelayCollect(float delay, std::function<void()> onCollected);
  void ForceCollect();
  /// Collected, then onCollected when given.
  void Collect(std::function<void()> onCollected);

  PropertyChangedEvent& PropertyChanged() { return propertyChanged_; }

 private:
  void SetCollected(bool value);
  void SetActualCollected(bool value);

  TweenEngine& tweens_;
  Tween pending_;
  bool collected_ = false;
  bool actualCollected_ = false;
  PropertyChangedEvent propertyChanged_;
};

}  // namespace mg
