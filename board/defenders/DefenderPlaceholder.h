#pragma once
// One slot of the defence grid (or the spawn slot): it holds at most one defender, seats,
// lets go of and puts back its defender, and keeps the bindable flags its highlight
// animations follow. Property-changed notifications go out with the property's name, for
// each flag only when it changes.
//
// Template type "DefenderPlaceholder"; fields: canBeDragTarget (true), highlight (path of
// a MeshRenderer object), resetPositionAnimationDuration (0.1), mesh (path of the floor's
// MeshRenderer object), dragHighlight (path), highlightScale (1), loopDuration (1),
// highlightFadeAnimationDuration (0.5).
#include <memory>
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"

namespace mg {

class DefenderView;
class Material;
class MeshRenderer;

class DefenderPlaceholder : public Component {
 public:
  /// Raised with a property's name when it changes: the seven flags, "Empty" and "Defender".
  Signal<std::string> PropertyChanged;

  /// A defender may be dropped here (false on the spawn slot).
  bool canBeDragTarget = true;
  /// The slot's highlight; it takes its own see-through copy of its material at start.
  Handle<MeshRenderer> highlight;
  /// Seconds of the tween that puts a defender back on the slot.
  float resetPositionAnimationDuration = 0.1f;
  /// The slot's floor; its material follows the level style.
  Handle<MeshRenderer> mesh;
  /// The slot's column.
  int LineIndex = -1;
  /// The slot's index in the grid: column + width × row.
  int ActualIndex = -1;
  /// The pulsing marker shown while the slot is a drop target.
  Handle<GameObject> dragHighlight;
  /// The scale the marker pulses to.
  float highlightScale = 1;
  /// Seconds of one pulse.
  float loopDuration = 1;
  /// Kept with the template; nothing reads it.
  float highlightFadeAnimationDuration = 0.5f;

  /// The defender in the slot, or null.
  DefenderView* Defender() const { return defender_.Get(); }
  bool Empty() const { return !defender_.Valid(); }
  bool CanBeDragTarget() const { return canBeDragTarget; }

  // Bindable flags.
  bool CanPlaceAnimation() const { return canPlace_; }
  bool CanMergeAnimation() const { return canMerge_; }
  bool CanNotPlaceAnimation() const { return canNotPlace_; }
  bool CurrentPlaceholder() const { return current_; }
  void SetCurrentPlaceholder(bool value);
  bool DragTargetAnimation() const { return dragTarget_; }
  bool DragTargetNotAvailableAnimation() const { return dragTargetNotAvailable_; }
  bool DragTargetAvailableAnimation() const { return dragTargetAvailable_; }

  /// Seats a defender: one already there is destroyed (with the warning "placeholder is
  /// not empty"); the new one moves under the slot keeping its world rotation and scale,
  /// at the slot's centre.
  void SetDefender(DefenderView* newDefender);
  /// Destroys the slot's defender, if any.
  void RemoveDefender();
  /// Lets go of the defender without destroying it (its shadow lock released); the caller seats it elsewhere.
  void UnbindDefender();
  /// Puts the defender back on the slot with a short tween.
  void ResetDefenderPosition();
  /// The drop highlights: where a defender may be placed, merged, or not placed.
  void Highlight(bool place, bool possibleMerge, bool cantPlace);
  /// Whether the slot is the drop target under the finger.
  void DragHighlight(bool value);
  /// The floor's material (the level style's).
  void ApplyMaterial(std::shared_ptr<Material> material);
  /// Locks (true) or unlocks the shadow of the slot's defender, if any.
  void SetDefenderShadowObj(bool value);

  static auto Describe() {
    return mg::Fields(mg::Field("canBeDragTarget", &DefenderPlaceholder::canBeDragTarget),
                      mg::Field("highlight", &DefenderPlaceholder::highlight),
                      mg::Field("resetPositionAnimationDuration", &DefenderPlaceholder::resetPositionAnimationDuration),
                      mg::Field("mesh", &DefenderPlaceholder::mesh),
                      mg::Field("dragHighlight", &DefenderPlaceholder::dragHighlight),
                      mg::Field("highlightScale", &DefenderPlaceholder::highlightScale),
                      mg::Field("loopDuration", &DefenderPlaceholder::loopDuration),
                      mg::Field("highlightFadeAnimationDuration", &DefenderPlaceholder::highlightFadeAnimationDuration));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Start() override;

 private:
  void SetDefenderHandle(DefenderView* defender);
  void SetFlag(bool& flag, bool value, const char* name);

  Handle<DefenderView> defender_;
  bool canPlace_ = false;
  bool canMerge_ = false;
  bool canNotPlace_ = false;
  bool current_ = false;
  bool dragTarget_ = false;
  bool dragTargetNotAvailable_ = false;
  bool dragTargetAvailable_ = false;
};

}  // namespace mg
