#pragma once
// The spawn slot: offers each new defender at the level its spawn count gives, locked
// behind one key slot per key of its price, and unlocks it when enough keys have landed.
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "board/field/DefenderSpawnKeys.h"
#include "board/field/DefenderSpawnLevels.h"
#include "board/defenders/DefenderModel.h"
#include "board/signals/GameSignals.h"
#include "platform/di/Inject.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"

namespace mg {

class Animator;
class ClearLevelSignal;
class DefenderLoadSignal;
class DefenderPlaceholder;
class DefenderSpawnAnimator;
class DefenderView;
struct Gesture;
class Transform;
class TweenEngine;

class DefenderSpawnView : public Component {
 public:
  Inject<DefenderLoadSignal> defenderLoadSignal;
  Inject<ClearLevelSignal> clearLevelSignal;
  MG_INJECT(defenderLoadSignal, clearLevelSignal)

  /// Raised with a property's name when a bindable value changes (the key display's
  /// names included).
  Signal<std::string> PropertyChanged;

  // Set in the template.
  Handle<DefenderPlaceholder> simpleDefenderPlaceholder;
  Handle<DefenderSpawnAnimator> simpleDefenderSpawnAnimator;
  float size = 1.1f;
  Handle<Animator> animator;
  float keyFlyAnimationDuration = 1.0f;
  Handle<GameObject> upgradeArrow;
  float punchScale = 0.25f;
  Handle<GameObject> lockImage;
  float tapEffectDuration = 0.3f;
  float tapScaleValue = 1.2f;
  glm::vec3 rotationVector{0, 0, 20};
  glm::vec3 tapScaleVector{1, 1, 1};
  float disableDuration = 0.3f;
  float disableScaleValue = 1.4f;

  /// The record of the defender last offered.
  std::optional<DefenderModel> DefenderToSpawn;

  /// Offers a new defender (see the modes' four uses: a new run, a resumed run, every
  /// turn, a head start with force).
  void Spawn(bool doNotChangeSpawnCount, bool unlocked, bool force);
  /// One key for the offered defender; force skips its flight.
  void AddOneKey(bool force);
  /// Empties the spawn slot.
  void ClearLevel();

  int SpawnCount() const { return levels_.SpawnCount; }
  void SetSpawnCount(int value);
  int StartSpawnLevel() const { return levels_.StartSpawnLevel; }
  void SetStartSpawnLevel(int value);
  int SpawnLevel() const { return levels_.SpawnLevel(); }
  int LevelBedore() const { return levels_.LevelBedore(); }
  int Compensation() const { return levels_.Compensation(); }
  int DelayedCompensation() const { return levels_.DelayedCompensation(); }
  float UpgradeProgress() const { return levels_.UpgradeProgress(); }
  bool IsLevelUpgrading() const { return levels_.IsLevelUpgrading(); }
  /// The level standing in the spawn slot, else the level the next spawn would have.
  int CurrentSpawnLevel() const;

  DefenderView* GetDefenderView() const;
  /// The offered defender's key price in decimal; "" without one.
  std::string SimpleDefenderPriceText() const;
  float KeyFlyAnimationDuration() const { return keyFlyAnimationDuration; }

  /// The key slots and the lock display; null before the view has started.
  DefenderSpawnKeys* Keys() { return keys_.get(); }
  const DefenderSpawnKeys* Keys() const { return keys_.get(); }

  /// A tap on the spawn slot while its defender is locked shakes the lock.
  void OnTap(const Gesture& gesture);
  /// A touch on the locked spawn defender: the hit test alone.
  void OnTouchStart(const Gesture& gesture);
  void OnTouchEnd(const Gesture& gesture);
  void ShowLockInfo() {}
  void HideLockInfo() {}
  /// Whether the first object under the gesture's point, seen from the main camera, is
  /// the spawn slot (or a part of it).
  bool IsGestureOverObject(const Gesture& gesture) const;
  void ResetLockScale();
  /// Whether the spawn slot holds a defender that is still locked.
  bool HoldsLockedDefender() const;

  static auto Describe() {
    return mg::Fields(mg::Field("simpleDefenderPlaceholder", &DefenderSpawnView::simpleDefenderPlaceholder),
                      mg::Field("simpleDefenderSpawnAnimator", &DefenderSpawnView::simpleDefenderSpawnAnimator),
                      mg::Field("size", &DefenderSpawnView::size),
                      mg::Field("animator", &DefenderSpawnView::animator),
                      mg::Field("keyFlyAnimationDuration", &DefenderSpawnView::keyFlyAnimationDuration),
                      mg::Field("upgradeArrow", &DefenderSpawnView::upgradeArrow),
                      mg::Field("punchScale", &DefenderSpawnView::punchScale),
                      mg::Field("lockImage", &DefenderSpawnView::lockImage),
                      mg::Field("tapEffectDuration", &DefenderSpawnView::tapEffectDuration),
                      mg::Field("tapScaleValue", &DefenderSpawnView::tapScaleValue),
                      mg::Field("rotationVector", &DefenderSpawnView::rotationVector),
                      mg::Field("disableDuration", &DefenderSpawnView::disableDuration),
                      mg::Field("disableScaleValue", &DefenderSpawnView::disableScaleValue));
  }
  void ReadFields(const nlohmann::json& fields) override;

  void Start() override;
  void OnDestroy() override;

 private:
  TweenEngine* Tweens() const;
  bool ResetSpawn(bool unlocked, bool force);
  bool SetDefenderIfEmpty(DefenderPlaceholder& placeholder, DefenderSpawnAnimator* spawnAnimator);
  void ResetKeys();
  void OnUnlocked();
  void HideLock();
  void AnimateUpgradeProgressArrow();
  void LogSpawn() const;
  void OnKeysChanged(const std::string& name);
  void EnsureKeys();

  DefenderSpawnLevels levels_;
  std::unique_ptr<DefenderSpawnKeys> keys_;
  ScopedConnection keysChanged_;
};

}  // namespace mg
