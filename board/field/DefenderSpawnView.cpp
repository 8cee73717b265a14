/*
 * Runs the spawn slot from offer to unlock. Spawn makes a model at the current level, dispatches
 * the load signal, plays the rise, resets the key slots and then moves the count on. AddOneKey
 * feeds DefenderSpawnKeys, whose onUnlocked leads back to OnUnlocked, which clears the lock flags
 * and plays the lock out. The key display's property names pass through OnKeysChanged to the
 * view's own PropertyChanged, so a listener needs one signal for both.
 */
#include "board/field/DefenderSpawnView.h"

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/field/DefenderSpawnAnimator.h"
#include "board/signals/GameSignals.h"
#include "platform/input/Gesture.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/Physics.h"
#include "platform/world/CameraComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/Animator.h"

namespace mg {

TweenEngine* DefenderSpawnView::Tweens() const { return Manager().FindService<TweenEngine>(); }

void DefenderSpawnView::Start() {
  // Worked out once from the template's value, 1.2 giving (1.2, 1.2, 1.2); changing tapScaleValue
  // after Start has no effect on taps.
  tapScaleVector = glm::vec3(1, 1, 1) * tapScaleValue;
  EnsureKeys();
  if (clearLevelSignal) clearLevelSignal->AddListener(*this, &DefenderSpawnView::ClearLevel);
  if (GestureRecognizer* gestures = Manager().FindService<GestureRecognizer>()) {
    // The handlers capture this, so their subscriptions are tied to the component's lifetime;
    // OnDestroy removes just the signal listener.
    const LifetimeWatch owner = GetLifetime().Watch();
    gestures->Subscribe(GestureType::Tap, owner, [this](const Gesture& g) { OnTap(g); });
    gestures->Subscribe(GestureType::TouchStart, owner, [this](const Gesture& g) { OnTouchStart(g); });
    gestures->Subscribe(GestureType::TouchUp, owner, [this](const Gesture& g) { OnTouchEnd(g); });
  }
}

bool DefenderSpawnView::HoldsLockedDefender() const {
  const DefenderView* view = GetDefenderView();
  return view != nullptr && view->Model() != nullptr && view->Model()->Locked;
}

bool DefenderSpawnView::IsGestureOverObject(const Gesture& gesture) const {
  const DefenderPlaceholder* slot = simpleDefenderPlaceholder.Get();
  CameraComponent* camera = CameraComponent::Main(Manager());
  const Physics* physics = Manager().FindService<Physics>();
  if (slot == nullptr || camera == nullptr || physics == nullptr) return false;
  const Ray ray = camera->ScreenPointToRay(gesture.Position);
  // Only the hit that Raycast returns is tested, so a different object reported there makes the
  // gesture miss the slot.
  const std::optional<RaycastHit> hit = physics->Raycast(ray.origin, ray.direction);
  return hit && (&hit->transform() == &slot->transform() || hit->transform().IsChildOf(slot->transform()));
}

void DefenderSpawnView::OnTap(const Gesture& gesture) {
  if (!HoldsLockedDefender() || !IsGestureOverObject(gesture)) return;
  GameObject* lock = lockImage.Get();
  TweenEngine* tweens = Tweens();
  if (lock == nullptr || tweens == nullptr) return;
  Transform& t = lock->transform();
  // A tap in the middle of the last one starts from rest again.
  tweens->KillTweensOf(t);
  ResetLockScale();
  t.SetLocalRotation(glm::quat(1, 0, 0, 0));
  tweens->Scale(t, tapScaleVector, tapEffectDuration).SetEase(Ease::OutCubic).OnComplete([this] { ResetLockScale(); });
  tweens->ShakeRotation(t, tapEffectDuration, rotationVector, 10, 90, true);
}

void DefenderSpawnView::OnTouchStart(const Gesture& gesture) {
  if (HoldsLockedDefender() && IsGestureOverObject(gesture)) ShowLockInfo();
}

void DefenderSpawnView::OnTouchEnd(const Gesture&) { HideLockInfo(); }

void DefenderSpawnView::ResetLockScale() {
  if (GameObject* lock = lockImage.Get()) lock->transform().SetLocalScale({1, 1, 1});
}

void DefenderSpawnView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void DefenderSpawnView::OnDestroy() {
  if (clearLevelSignal) clearLevelSignal->RemoveListener(*this, &DefenderSpawnView::ClearLevel);
}

void DefenderSpawnView::EnsureKeys() {
  TweenEngine* tweens = Tweens();
  // Safe to repeat: the keys are made once. Without a tween engine keys_ stays null and the next
  // call tries again, so callers check keys_ afterwards.
  if (keys_ || tweens == nullptr) return;
  keys_ = std::make_unique<DefenderSpawnKeys>(*tweens);
  keys_->onUnlocked = [this] { OnUnlocked(); };
  // keysChanged_ is declared after keys_ and is therefore destroyed first, while the signal it is
  // connected to still exists.
  keysChanged_ = keys_->PropertyChanged().Connect(*this, &DefenderSpawnView::OnKeysChanged);
}

void DefenderSpawnView::OnKeysChanged(const std::string& name) {
  // The lock on the board shows exactly while the key slots do.
  if (name == "ShowLockedKeys" && keys_) {
    if (GameObject* lock = lockImage.Get()) lock->SetActive(keys_->ShowLockedKeys());
  }
  PropertyChanged.Dispatch(name);
}

void DefenderSpawnView::SetSpawnCount(int value) {
  if (levels_.SpawnCount == value) return;
  levels_.SpawnCount = value;
  // The level values are computed on reading and have no signal of their own, so each name that
  // depends on the count is sent here, after the new count is stored.
  for (const char* name : {"UpgradeProgress", "Compensation", "LevelBedore", "SpawnLevel", "CurrentSpawnLevel",
                           "IsLevelUpgrading", "DelayedCompensation", "SpawnCount"}) {
    PropertyChanged.Dispatch(name);
  }
}

void DefenderSpawnView::SetStartSpawnLevel(int value) {
  if (levels_.StartSpawnLevel == value) return;
  levels_.StartSpawnLevel = value;
  for (const char* name : {"LevelBedore", "SpawnLevel", "CurrentSpawnLevel", "IsLevelUpgrading", "StartSpawnLevel"}) {
    PropertyChanged.Dispatch(name);
  }
}

int DefenderSpawnView::CurrentSpawnLevel() const {
  const DefenderView* view = GetDefenderView();
  // The seated defender comes first because Spawn has already moved the count on. One offered at
  // count 15 keeps its level while SpawnLevel, now at count 16, may read one higher.
  if (view != nullptr && view->Model() != nullptr) return view->Model()->Level;
  return SpawnLevel();
}

DefenderView* DefenderSpawnView::GetDefenderView() const {
  const DefenderPlaceholder* slot = simpleDefenderPlaceholder.Get();
  return slot != nullptr ? slot->Defender() : nullptr;
}

std::string DefenderSpawnView::SimpleDefenderPriceText() const {
  const DefenderView* view = GetDefenderView();
  return view != nullptr ? std::to_string(view->Price()) : std::string();
}

void DefenderSpawnView::Spawn(bool doNotChangeSpawnCount, bool unlocked, bool force) {
  if (doNotChangeSpawnCount) {
    // A resumed run's stored count already holds the defender that stood in the slot.
    SetSpawnCount(SpawnCount() - 1);
    ResetSpawn(unlocked, force);
    LogSpawn();
    SetSpawnCount(SpawnCount() + 1);
    return;
  }
  // A slot that is still occupied, or missing, leaves the count alone, so turns without a new
  // offer do not advance the level.
  if (!ResetSpawn(unlocked, force)) return;
  // Logged before the count moves, so that the line shows the level and count this defender was
  // made with.
  LogSpawn();
  SetSpawnCount(SpawnCount() + 1);
  AnimateUpgradeProgressArrow();
}

void DefenderSpawnView::LogSpawn() const {
  LogInfo("Defender Level: " + std::to_string(SpawnLevel()) + ". SpawnCount: " + std::to_string(SpawnCount()));
}

bool DefenderSpawnView::ResetSpawn(bool unlocked, bool force) {
  DefenderToSpawn = DefenderModel(DefenderModel::DefenderType::Simple, SpawnLevel(), !unlocked);
  DefenderPlaceholder* slot = simpleDefenderPlaceholder.Get();
  if (slot == nullptr) return false;
  // Without force an occupied slot keeps its defender, and the call below returns false.
  if (force) slot->RemoveDefender();
  return SetDefenderIfEmpty(*slot, simpleDefenderSpawnAnimator.Get());
}

bool DefenderSpawnView::SetDefenderIfEmpty(DefenderPlaceholder& placeholder, DefenderSpawnAnimator* spawnAnimator) {
  if (!placeholder.Empty() || !DefenderToSpawn) return false;
  // Asked while the count is still that of this offer; after Spawn raises it, the answer would
  // concern the next defender.
  if (levels_.LevelJustRose()) {
    if (Animator* controller = animator.Get()) controller->SetTrigger("Upgrade");
  }
  if (defenderLoadSignal) defenderLoadSignal->Dispatch(*DefenderToSpawn, Handle<DefenderPlaceholder>(&placeholder));
  // Read back straight after the dispatch, so a listener has to seat the defender during it for
  // the rise to play.
  DefenderView* view = placeholder.Defender();
  TweenEngine* tweens = Tweens();
  if (spawnAnimator != nullptr && view != nullptr && tweens != nullptr) spawnAnimator->Animate(&view->transform(), *tweens);
  // Comes after the dispatch so that lock and price can be taken from the seated model.
  ResetKeys();
  return true;
}

void DefenderSpawnView::ResetKeys() {
  EnsureKeys();
  if (!keys_) return;
  const DefenderView* view = GetDefenderView();
  const DefenderModel* model = view != nullptr ? view->Model() : nullptr;
  // The seated model decides; DefenderToSpawn stands in when the slot has no view or the view no
  // model. With neither, the slot counts as unlocked at price 0.
  const bool locked = model != nullptr ? model->Locked : (DefenderToSpawn && DefenderToSpawn->Locked);
  const int price = model != nullptr ? model->Price() : (DefenderToSpawn ? DefenderToSpawn->Price() : 0);
  keys_->ResetKeys(locked, price);
}

void DefenderSpawnView::AddOneKey(bool force) {
  EnsureKeys();
  if (keys_) keys_->AddOneKey(force, keyFlyAnimationDuration);
}

void DefenderSpawnView::OnUnlocked() {
  if (DefenderView* view = GetDefenderView()) {
    // Cleared before the lock starts to leave: OnTap then returns early and cannot kill the
    // leaving tween, whose completion hides the lock.
    if (DefenderModel* model = view->Model()) model->Locked = false;
  }
  if (DefenderToSpawn) DefenderToSpawn->Locked = false;
  GameObject* lock = lockImage.Get();
  TweenEngine* tweens = Tweens();
  // With no lock object or no tween engine there is nothing to wait for, so the key slots are
  // hidden at once.
  if (lock == nullptr || tweens == nullptr) {
    HideLock();
    return;
  }
  tweens->Scale(lock->transform(), disableScaleValue, disableDuration).SetEase(Ease::OutCubic).OnComplete([this] {
    HideLock();
  });
}

void DefenderSpawnView::HideLock() {
  // Hiding the keys first also deactivates the lock image through OnKeysChanged, so the return to
  // scale 1 below is not seen. Without that return the next locked defender would show the lock at
  // disableScaleValue.
  if (keys_) keys_->HideLock();
  if (GameObject* lock = lockImage.Get()) lock->transform().SetLocalScale({1, 1, 1});
}

void DefenderSpawnView::AnimateUpgradeProgressArrow() {
  GameObject* arrow = upgradeArrow.Get();
  TweenEngine* tweens = Tweens();
  if (arrow == nullptr || tweens == nullptr) return;
  // An interrupted punch can leave a different scale; starting from 1 keeps quick repeats from
  // adding up.
  arrow->transform().SetLocalScale({1, 1, 1});
  tweens->PunchScale(arrow->transform(), glm::vec3(1, 1, 1) * punchScale, 0.2f, 10, 1);
}

void DefenderSpawnView::ClearLevel() {
  if (DefenderPlaceholder* slot = simpleDefenderPlaceholder.Get()) slot->RemoveDefender();
}

}  // namespace mg
