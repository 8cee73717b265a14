#pragma once
// A defender on the board: the view of its record, carrying its guns, the shadow and the
// snap preview shown while it is dragged, and a bindable text (its level, or its total
// damage). Property-changed notifications go out with the property's name.
//
// Template type "DefenderView" (on the template's root); fields: guns (paths of the gun
// objects, in firing order; every gun below the root when left out), price, isMaxLevel,
// shadow, snappingObject (paths).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/blocks/DamageReceivedData.h"
#include "board/defenders/DefenderModel.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/Task.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"
#include "platform/tween/AnimationCurve.h"

namespace mg {

class GunBaseView;

class DefenderView : public Component {
 public:
  using DamageCallback = std::function<void(const DamageReceivedData&)>;
  using ShotCallback = std::function<void(DefenderModel::DefenderType)>;

  /// Raised with a property's name ("Price", "LevelString", "Model") when it changes.
  Signal<std::string> PropertyChanged;

  /// The guns, in firing order; a template has at least one.
  std::vector<Handle<GunBaseView>> guns;
  /// The key price shown while locked (the record's, once InitModel ran).
  int price = 0;
  /// The template of the highest level: it merges with nothing.
  bool isMaxLevel = false;
  /// Left on the slot the defender was picked up from while it is dragged.
  Handle<GameObject> shadow;
  /// Shown where the drop would land while the defender is dragged.
  Handle<GameObject> snappingObject;
  /// Where the shadow is held during a drag.
  glm::vec3 shadowLockedPosition{0};
  /// Where the snap preview is held during a drag (written by the drag input).
  glm::vec3 snapLockedPosition{0};
  /// The shadow and the snap preview are held in place.
  bool shadowLocked = false;
  /// Show the total damage instead of the level.
  bool showDamage = false;
  /// The merge-possible pulse's routine; stays empty, since nothing starts the pulse.
  RoutineHandle mergePossibleRoutine;
  /// The base scale of the merge-possible pulse.
  glm::vec3 startScale{1, 1, 1};

  // Properties.
  /// The record's key price while it is locked, else 0.
  int Price() const;
  /// Over every gun: damage × shots (saturating).
  std::int64_t TotalDamage() const;
  /// The first gun's damage.
  std::int64_t DamagePerShot() const;
  /// The first gun's shots.
  int TotalShots() const;
  /// The record shown; null before InitModel. The record is the view's own: the spawn
  /// slot unlocks it in place.
  DefenderModel* Model() { return model_ ? &*model_ : nullptr; }
  const DefenderModel* Model() const { return model_ ? &*model_ : nullptr; }
  /// With showDamage the total damage in the short form; else the level ("" without a record).
  std::string LevelString() const;

  /// Shows a record: with its configured values (DoOverride) the first gun takes its
  /// damage and shots and the template price its key price; other guns keep theirs.
  /// Notifies "Price", "LevelString" and "Model".
  void InitModel(const DefenderModel& model, bool newShowDamage);
  /// The merge rule: another defender of the same level, this one not the highest.
  bool CanMergeWith(const DefenderView* other) const;
  /// Fires every gun at once; onShot gets the defender's type at each shot. Completes when
  /// every gun has, fails when one failed.
  Task<void> Fire(DamageCallback onDamageDealt, ShotCallback onShot);

  // Drag preview.
  /// Holds the shadow where it stands and shows it with the snap preview.
  void LockShadowPosition();
  /// Puts the shadow and the snap preview back on the defender and hides them.
  void UnlockShadowPosition();
  void SetSnapObjectPosition(glm::vec3 position) { snapLockedPosition = position; }

  /// The exit run when a level is complete: 20 units toward the enemy field at `speed`.
  void LevelCompleteAnimation(float speed);
  /// The pulse of the defender's scale along the curve (repeating each second); never ends.
  Routine MergePossibleAnimationCoroutine(std::optional<AnimationCurve> animationCurve);

  /// No effect.
  void SetSnapObjectActive(bool active) {}
  /// No effect.
  void SetMergePossibleAnimation(bool value, const std::optional<AnimationCurve>& animationCurve) {}
  /// No effect.
  void Init() {}

  static auto Describe() {
    return mg::Fields(mg::Field("guns", &DefenderView::guns),
                      mg::Field("price", &DefenderView::price),
                      mg::Field("isMaxLevel", &DefenderView::isMaxLevel),
                      mg::Field("shadow", &DefenderView::shadow),
                      mg::Field("snappingObject", &DefenderView::snappingObject));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void LateUpdate() override;

 private:
  void Notify(const std::string& propertyName) { PropertyChanged.Dispatch(propertyName); }

  std::optional<DefenderModel> model_;
};

}  // namespace mg
