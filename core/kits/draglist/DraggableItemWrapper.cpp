/*
 * Ties a draggable child to the scrolling list around it. While the child rests, each late update
 * places it by the offset strategy; while it is dragged, the list's scrolling is off. Options are
 * pushed into the child and given a link back to it, which is cleared when they are replaced or
 * the wrapper is destroyed.
 */
#include "core/kits/draglist/DraggableItemWrapper.h"

#include <glm/geometric.hpp>

#include "core/kits/draglist/OffsetStrategy.h"
#include "core/kits/draglist/PooledScrollRect.h"
#include "core/kits/draglist/TypedDraggable.h"
#include "core/kits/draglist/TypedDraggableOptions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void DraggableItemWrapper::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void DraggableItemWrapper::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void DraggableItemWrapper::Awake() { pooledScrollRect_ = GetComponentInParent<PooledScrollRect>(true); }

TypedDraggable* DraggableItemWrapper::FindDraggable() {
  if (draggable_.Get() == nullptr) draggable_ = GetComponentInChildren<TypedDraggable>(true);
  return draggable_.Get();
}

void DraggableItemWrapper::Start() {
  TypedDraggable* draggable = FindDraggable();
  // The flag keeps a repeated Start from adding the listeners twice; it stays unset while there is
  // no draggable, so a later call can still subscribe.
  if (draggable == nullptr || subscribed_) return;
  subscribed_ = true;
  draggable->DragStarted.AddListener(*this, &DraggableItemWrapper::TurnOffScroll);
  draggable->DragOver.AddListener(*this, &DraggableItemWrapper::TurnOnScroll);
}

void DraggableItemWrapper::TurnOffScroll() {
  if (PooledScrollRect* list = List()) list->EnableScroll(false);
}

void DraggableItemWrapper::TurnOnScroll(IUiDragGoal*) {
  if (PooledScrollRect* list = List()) list->EnableScroll(true);
}

void DraggableItemWrapper::LateUpdate() {
  TypedDraggable* draggable = draggable_.Get();
  const RectTransform* content = Content();
  const RectTransform* self = GetComponent<RectTransform>();
  // A dragged child is left alone, otherwise this update would pull it back from the finger to its
  // resting place.
  if (draggable == nullptr || draggable->IsDragging() || offsetStrategy_ == nullptr || content == nullptr ||
      self == nullptr) {
    return;
  }
  const BaseDirection direction = List() != nullptr ? List()->direction : BaseDirection::Vertical;
  const glm::vec2 base = BaseVector(direction);
  // The entry's place along the list includes the scroll. In a vertical list, content at y -300
  // and an entry at y 120 give 300 - 120 = 180.
  const float myY = glm::dot(content->AnchoredPosition(), base) + glm::dot(self->AnchoredPosition(), base);
  const glm::vec3 offset = offsetStrategy_->GetOffsetAt(myY);
  // The strategy's x runs across the list and its y along it: (10, 5) in a vertical list becomes
  // (10, -5).
  const glm::vec2 local = AcrossVector(direction) * offset.x + base * offset.y;
  const float z = draggable->transform().LocalPosition().z;
  draggable->transform().SetLocalPosition({local.x, local.y, z});
}

void DraggableItemWrapper::SetOptions(std::shared_ptr<TypedDraggableOptions> options) {
  // The old record is unlinked before the new one is linked, so passing the same record again
  // still leaves it linked.
  if (options_ != nullptr) options_->SetDraggable(nullptr);
  options_ = std::move(options);
  TypedDraggable* draggable = FindDraggable();
  if (options_ == nullptr || draggable == nullptr) return;
  draggable->AnimateSelf = options_->AnimateSelf;
  draggable->Init(*options_);
  draggable->CanBeDragged = options_->Enabled && options_->CanBeDraggged;
  options_->SetDraggable(draggable);
}

// A record outliving its view must not keep hearing an entry that is gone.
void DraggableItemWrapper::OnDestroy() {
  // The comparison spares a record that has since been linked to another entry's draggable.
  if (options_ != nullptr && options_->Draggable() == draggable_.Get()) options_->SetDraggable(nullptr);
}

}  // namespace mg
