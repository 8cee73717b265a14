/*
 * Keeps one view model per key of the price and derives the lock display from them. ResetKeys
 * starts an offer, AddOneKey assigns a key to a slot, and UpdateLockView recounts when that key
 * shows, which may raise onUnlocked. Assigned and shown keys are counted apart, because a key
 * spends time in flight between the two. The setters dispatch a property's name only when its
 * value changes.
 */
#include "board/field/DefenderSpawnKeys.h"

#include <algorithm>

namespace mg {

DefenderSpawnKeys::DefenderSpawnKeys(TweenEngine& tweens) : tweens_(tweens) {}

void DefenderSpawnKeys::ResetKeys(bool locked, int price) {
  locked_ = locked;
  price_ = std::max(0, price);
  lockedKeys_.clear();
  unlockedKeys_ = 0;
  // Set before the slots are made because SetMoreThanOneKey below reads showLockedKeys_.
  SetShowLockedKeys(locked);
  for (int i = 0; i < price_; ++i) {
    auto key = std::make_shared<LockedKeyViewModel>(tweens_);
    if (!locked) key->ForceCollect();
    lockedKeys_.push_back(std::move(key));
  }
  propertyChanged_.Dispatch("LockedKeys");
  SetMoreThanOneKey(lockedKeys_.size() > 1 && showLockedKeys_);
  SetKeysNeeded(CountNotCollected());
  SetShowNumberOfLockedKeys(keysNeeded_ > 0);
}

bool DefenderSpawnKeys::AddOneKey(bool force, float flyDuration) {
  // Searches by assigned, not shown, keys, so a second key won during the first one's flight takes
  // the next slot.
  auto free = std::find_if(lockedKeys_.begin(), lockedKeys_.end(),
                           [](const auto& key) { return !key->ActualCollected(); });
  if (free == lockedKeys_.end()) return false;
  ++unlockedKeys_;
  if (force) {
    (*free)->ForceCollect();
    UpdateLockView();
  } else {
    (*free)->DelayCollect(flyDuration, [this] { UpdateLockView(); });
  }
  return true;
}

void DefenderSpawnKeys::UpdateLockView() {
  SetKeysNeeded(CountNotCollected());
  SetShowNumberOfLockedKeys(unlockedKeys_ < Price());
  if (!locked_ || unlockedKeys_ < price_) return;
  SetMoreThanOneKey(lockedKeys_.size() > 1 && showLockedKeys_);
  // Cleared before the callback, so Price() already reads 0 inside it and a later landing returns
  // early above instead of unlocking again.
  locked_ = false;
  if (onUnlocked) onUnlocked();
}

void DefenderSpawnKeys::HideLock() { SetShowLockedKeys(false); }

bool DefenderSpawnKeys::SpawnUnlocked() const {
  return std::all_of(lockedKeys_.begin(), lockedKeys_.end(), [](const auto& key) { return key->Collected(); });
}

bool DefenderSpawnKeys::SpawnActualUnlocked() const {
  return std::all_of(lockedKeys_.begin(), lockedKeys_.end(),
                     [](const auto& key) { return key->ActualCollected(); });
}

int DefenderSpawnKeys::CountNotCollected() const {
  return int(std::count_if(lockedKeys_.begin(), lockedKeys_.end(), [](const auto& key) { return !key->Collected(); }));
}

void DefenderSpawnKeys::SetShowLockedKeys(bool value) {
  if (showLockedKeys_ == value) return;
  showLockedKeys_ = value;
  propertyChanged_.Dispatch("ShowLockedKeys");
}

void DefenderSpawnKeys::SetKeysNeeded(int value) {
  if (keysNeeded_ == value) return;
  keysNeeded_ = value;
  propertyChanged_.Dispatch("KeysNeeded");
}

void DefenderSpawnKeys::SetMoreThanOneKey(bool value) {
  if (moreThanOneKey_ == value) return;
  moreThanOneKey_ = value;
  propertyChanged_.Dispatch("MoreThanOneKey");
}

void DefenderSpawnKeys::SetShowNumberOfLockedKeys(bool value) {
  if (showNumberOfLockedKeys_ == value) return;
  showNumberOfLockedKeys_ = value;
  propertyChanged_.Dispatch("ShowNumberOfLockedKeys");
}

}  // namespace mg
