/*
 * Carries one entry through a drag: StartDrag notes where it stood, MoveTo makes the pull-out test
 * once and moves the entry, and FinishDrag ends in a tap or a drop. Two flags hold the state:
 * totalDeltaCheckDone_ says the test was made, isDragging_ that it passed. Done but not dragging
 * means the pull was refused or is over, and further calls are ignored until the next StartDrag.
 */
#include "core/kits/draglist/TypedDraggable.h"

#include <glm/geometric.hpp>

#include "platform/render/Geometry.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void TypedDraggable::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void TypedDraggable::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

bool TypedDraggable::DragAllowed() const {
  return CanBeDragged && (!ShouldStartDragPredicate || ShouldStartDragPredicate(*this, startingPosition_));
}

glm::vec3 TypedDraggable::CanvasPosition() const {
  const RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return transform().Position();
  const glm::vec2 p = rect->LocalToCanvas().Apply({0, 0});
  return {p.x, p.y, 0.0f};
}

void TypedDraggable::SetCanvasPosition(glm::vec3 point) {
  RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) {
    transform().SetPosition(point);
    return;
  }
  const glm::vec3 local = CanvasToLocalVector(point - CanvasPosition());
  rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(local.x, local.y));
}

glm::vec3 TypedDraggable::CanvasToLocalVector(glm::vec3 vector) const {
  const RectTransform* parent = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->ParentRect() : nullptr;
  if (parent == nullptr) return vector;
  Affine2D fromCanvas;
  if (!InvertAffine(parent->LocalToCanvas(), fromCanvas)) return vector;
  // Subtracting the mapped origin removes the parent's translation, leaving scale and rotation:
  // under a parent scaled by 2, (10, 0) becomes (5, 0).
  const glm::vec2 v = fromCanvas.Apply({vector.x, vector.y}) - fromCanvas.Apply({0, 0});
  return {v.x, v.y, 0.0f};
}

void TypedDraggable::MoveUnder(Transform* parent) {
  // Read before the parent changes, because SetParent with false keeps the local values and so
  // shifts the entry on the canvas.
  const glm::vec3 at = CanvasPosition();
  transform().SetParent(parent, false);
  SetCanvasPosition(at);
}

glm::vec3 TypedDraggable::StartDrag(glm::vec3 point) {
  totalDeltaCheckDone_ = false;
  startingPosition_ = transform().LocalPosition();
  globalStartingPosition_ = CanvasPosition();
  return globalStartingPosition_ - point;
}

void TypedDraggable::MoveTo(glm::vec3 pointPosition, glm::vec3 offset, IUiDragGoal* goal) {
  if (!isDragging_ && totalDeltaCheckDone_) return;
  // With the offset StartDrag returned, this is the finger's travel since the start. An entry at
  // (100, 100) touched at (110, 100) has offset (-10, 0); a finger at (113, 100) gives -10 + 13 =
  // 3, enough for the test.
  const glm::vec3 delta = CanvasToLocalVector(offset + (pointPosition - globalStartingPosition_));
  if (!totalDeltaCheckDone_ && glm::length(delta) >= kDragOutThreshold) {
    totalDeltaCheckDone_ = true;
    const bool allowed = (!ShouldStartDragPredicate || ShouldStartDragPredicate(*this, delta)) && CanBeDragged;
    if (!allowed) {
      transform().SetLocalPosition(startingPosition_);
      isDragging_ = false;
      DragOver.Dispatch(goal);
      return;
    }
    isDragging_ = true;
    if (RectTransform* parent = draggingParent_.Get()) {
      Transform* current = transform().Parent();
      originalParent_ = current != nullptr ? Handle<GameObject>(current->gameObject()) : Handle<GameObject>();
      reparented_ = true;
      MoveUnder(&parent->transform());
    }
    DragStarted.Dispatch();
  }
  // Reached below the threshold too, so the entry moves before the test is made; a refused pull
  // therefore has to restore startingPosition_.
  SetCanvasPosition(pointPosition + offset);
  Dragging.Dispatch(goal, pointPosition);
}

void TypedDraggable::FinishDrag(IUiDragGoal* goal) {
  // A drop before the pull-out test was made is a tap, even though the drag mode saw a drag.
  if (!isDragging_ && totalDeltaCheckDone_) return;
  // The old parent comes back first, because startingPosition_ is local to it and AnimateToStart
  // below uses it.
  if (reparented_) {
    reparented_ = false;
    GameObject* parent = originalParent_.Get();
    MoveUnder(parent != nullptr ? &parent->transform() : nullptr);
  }
  if (!totalDeltaCheckDone_) {
    Tapped.Dispatch();
    return;
  }
  if (goal == nullptr || AnimateSelf) AnimateToStart(false);
  // Cleared before the dispatch, so DragOver listeners already see IsDragging() as false.
  isDragging_ = false;
  DragOver.Dispatch(goal);
}

void TypedDraggable::AnimateToStart(bool fast) {
  if (IsDestroyed()) return;
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (!fast) {
    if (tweens == nullptr) {
      transform().SetLocalPosition(startingPosition_);
      return;
    }
    tweens->LocalMove(transform(), startingPosition_, 0.3f).SetEase(Ease::OutExpo).SetTarget(*this);
    return;
  }
  transform().SetLocalPosition(startingPosition_);
  const glm::vec3 scale = transform().LocalScale();
  // Without a tween engine the scale must stay untouched, since nothing would bring it back from
  // zero.
  if (tweens == nullptr) return;
  transform().SetLocalScale(glm::vec3(0.0f));
  tweens->Scale(transform(), scale, 0.3f).SetTarget(*this);
}

}  // namespace mg
