/*
 * Keeps a key slot's two flags in step with a key's flight: ActualCollected rises at once,
 * Collected when the delayed call fires or a forced collect overtakes it.
 */
#include "board/field/LockedKeyViewModel.h"

#include <utility>

#include "platform/tween/TweenEngine.h"

namespace mg {

LockedKeyViewModel::LockedKeyViewModel(TweenEngine& tweens) : tweens_(tweens) {}

// A slot dropped while its key flies (a new spawn defender) must not be called back.
LockedKeyViewModel::~LockedKeyViewModel() { pending_.Kill(); }

void LockedKeyViewModel::DelayCollect(float delay, std::function<void()> onCollected) {
  SetActualCollected(true);
  // A second call replaces the first, whose onCollected then never runs.
  pending_.Kill();
  pending_ = tweens_.DelayedCall(
      delay, [this, onCollected = std::move(onCollected)] { Collect(onCollected); }, true);
}

// Collected is raised first here, so its listeners can still see ActualCollected false on an
// untouched slot.
void LockedKeyViewModel::ForceCollect() {
  pending_.Kill();
  SetCollected(true);
  SetActualCollected(true);
}

void LockedKeyViewModel::Collect(std::function<void()> onCollected) {
  SetCollected(true);
  if (onCollected) onCollected();
}

void LockedKeyViewModel::SetCollected(bool value) {
  if (collected_ == value) return;
  collected_ = value;
  propertyChanged_.Dispatch("Collected");
}

void LockedKeyViewModel::SetActualCollected(bool value) {
  if (actualCollected_ == value) return;
  actualCollected_ = value;
  propertyChanged_.Dispatch("ActualCollected");
}

}  // namespace mg
