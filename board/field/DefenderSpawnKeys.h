#pragma once
// The spawn slot's key slots: one per key of the offered defender's price, filled as won
// keys land, and the lock display the HUD binds to.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/field/LockedKeyViewModel.h"
#include "platform/signals/Signal.h"

namespace mg {

class TweenEngine;

class DefenderSpawnKeys {
 public:
  /// Raised with a display property's name ("ShowLockedKeys", "KeysNeeded",
  /// "MoreThanOneKey", "ShowNumberOfLockedKeys", "LockedKeys") when it changes.
  using PropertyChangedEvent = Signal<std::string>;
  using KeyList = std::vector<std::shared_ptr<LockedKeyViewModel>>;

  explicit DefenderSpawnKeys(TweenEngine& tweens);

  /// Runs once when the last missing key lands: the defender may be unlocked.
  std::function<void()> onUnlocked;

  /// New slots for a newly offered defender: price of them, all shown collected when it
  /// is not locked.
  void ResetKeys(bool locked, int price);
  /// One won key for the first slot still free; shown after flyDuration of real time, or
  /// at once with force. False when every slot already has its key (the key is lost).
  bool AddOneKey(bool force, float flyDuration);
  /// Recounts the display after a key landed; unlocks once enough keys arrived.
  void UpdateLockView();
  /// The lock icon has left: the key slots are hidden.
  void HideLock();

  const KeyList& LockedKeys() const { return lockedKeys_; }
  bool ShowLockedKeys() const { return showLockedKeys_; }
  int KeysNeeded() const { return keysNeeded_; }
  bool MoreThanOneKey() const { return moreThanOneKey_; }
  bool ShowNumberOfLockedKeys() const { return showNumberOfLockedKeys_; }
  /// Keys received for the current defender.
  int UnlockedKeys() const { return unlockedKeys_; }
  /// The keys the defender still asks: its price while locked, 0 once unlocked.
  int Price() const { return locked_ ? price_ : 0; }
  bool Locked() const { return locked_; }

  /// No slot lacks a shown key (also with no slots).
  bool SpawnUnlocked() const;
  /// No slot lacks an assigned key (also with no slots).
  bool SpawnActualUnlocked() const;

  PropertyChangedEvent& PropertyChanged() { return propertyChanged_; }

 private:
  int CountNotCollected() const;
  void SetShowLockedKeys(bool value);
  void SetKeysNeeded(int value);
  void SetMoreThanOneKey(bool value);
  void SetShowNumberOfLockedKeys(bool value);

  TweenEngine& tweens_;
  KeyList lockedKeys_;
  bool locked_ = false;
  int price_ = 0;
  int unlockedKeys_ = 0;
  bool showLockedKeys_ = false;
  int keysNeeded_ = 0;
  bool moreThanOneKey_ = false;
  bool showNumberOfLockedKeys_ = false;
  PropertyChangedEvent propertyChanged_;
};

}  // namespace mg
