#pragma once
// One entry of a draggable list: it follows the finger once the drag has gone 2.5 units, but
// only when the list's test lets it out in that direction; a refused pull puts it back at once.
// Positions are the drag's units: the canvas's (its rectangle's local space).
#include <functional>

#include <glm/vec3.hpp>

#include "core/kits/drag/UiDraggable.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/signals/Signal.h"

namespace mg {

class RectTransform;
class Transform;
class TypedDraggableOptions;

class TypedDraggable : public UiDraggable {
 public:
  /// How far (local units) the finger moves before the pull-out test is made.
  static constexpr float kDragOutThreshold = 2.5f;

  /// Whether it may be dragged at all.
  bool CanBeDragged = true;
  /// Goes back to its place even when dropped on a goal.
  bool AnimateSelf = false;
  /// The pull-out test (given the local movement); the list sets its own.
  std::function<bool(const TypedDraggable&, glm::vec3)> ShouldStartDragPredicate =
      [](const TypedDraggable&, glm::vec3) { return true; };

  Signal<> DragStarted;
  Signal<> TouchDown;
  Signal<bool> TouchUp;
  Signal<IUiDragGoal*> DragOver;
  Signal<> Tapped;
  Signal<IUiDragGoal*, glm::vec3> Dragging;

  mg::Priority Priority() const override { return mg::Priority::Simple; }
  Direction GetHandledDirection() const override { return Direction::Unknown; }
  bool DragBlocked(const IUiDragBlocker&) const override { return false; }
  /// CanBeDragged and the test over the last starting position.
  bool DragAllowed() const override;
  glm::vec3 StartDrag(glm::vec3 point) override;
  void MoveTo(glm::vec3 pointPosition, glm::vec3 offset, IUiDragGoal* goal) override;
  void FinishDrag(IUiDragGoal* goal) override;

  /// A hook for entries that show their record; nothing here.
  virtual void Init(TypedDraggableOptions& options) {}
  /// Back to the starting position: eased over 0.3 s, or (fast) at once with a 0.3 s pop from
  /// nothing. Nothing once destroyed.
  void AnimateToStart(bool fast);

  bool IsDragging() const { return isDragging_; }
  glm::vec3 StartingPosition() const { return startingPosition_; }
  /// Where the dragged entry is put meanwhile (none keeps its parent).
  RectTransform* DraggingParent() const { return draggingParent_.Get(); }
  void SetDraggingParent(RectTransform* parent) { draggingParent_ = Handle<RectTransform>(parent); }

  /// The pivot's place on the canvas, and moving it there.
  glm::vec3 CanvasPosition() const;
  void SetCanvasPosition(glm::vec3 point);

  static auto Describe() {
    return mg::Fields(mg::Field("draggingParent", &TypedDraggable::draggingParent_),
                      mg::Field("CanBeDragged", &TypedDraggable::CanBeDragged),
                      mg::Field("AnimateSelf", &TypedDraggable::AnimateSelf));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  /// A vector in canvas units as the entry's parent measures it.
  glm::vec3 CanvasToLocalVector(glm::vec3 vector) const;
  /// Re-parents keeping the place on the canvas.
  void MoveUnder(Transform* parent);

  Handle<RectTransform> draggingParent_;
  Handle<GameObject> originalParent_;
  bool reparented_ = false;
  glm::vec3 startingPosition_{0.0f};
  glm::vec3 globalStartingPosition_{0.0f};
  bool totalDeltaCheckDone_ = false;
  bool isDragging_ = false;
};

}  // namespace mg
