#pragma once
// An entry's record in a draggable list: what the entry shows and the hooks its drag reports
// to. The record follows whichever pooled entry shows it now (Draggable), so its hooks hear
// only that entry.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "core/kits/draglist/TypedDraggable.h"
#include "platform/async/Task.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/render/Color.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"

namespace mg {

class IUiDragGoal;

class TypedDraggableOptions : public LifetimeOwner {
 public:
  TypedDraggableOptions() = default;
  virtual ~TypedDraggableOptions() = default;
  TypedDraggableOptions(const TypedDraggableOptions&) = delete;
  TypedDraggableOptions& operator=(const TypedDraggableOptions&) = delete;

  bool AnimateSelf = false;
  Signal<> TouchDown;
  /// Loads the entry's picture (an image's resource path); may be none.
  std::function<Task<std::string>()> Sprite;
  bool IsOwned = false;
  bool IsNew = false;
  std::function<void()> OnItemSeen;
  bool CanBeDraggged = true;
  mg::Color Color = colors::White;
  bool Enabled = true;

  /// The entry showing this record now, or null.
  TypedDraggable* Draggable() const { return draggable_.Get(); }
  /// Moves the hooks from the entry they heard to this one (null: to none).
  void SetDraggable(TypedDraggable* draggable);

  /// Connects or disconnects the hooks to an entry's events; nothing for none or a destroyed one.
  void Sub(TypedDraggable* draggable);
  void UnSub(TypedDraggable* draggable);
  void AnimateToStart(bool fast);

  virtual void UiDraggableOnTouchUp(bool) {}
  virtual void UiDraggableOnTapped() {}
  virtual void UiDraggableOnDragging(IUiDragGoal*, glm::vec3) {}
  virtual void UiDraggableOnDragStarted() {}
  virtual void UiDraggableOnDragOver(IUiDragGoal*) {}
  void UiDraggableOnTouchDown() { TouchDown.Dispatch(); }

 private:
  Handle<TypedDraggable> draggable_;
};

/// A record carrying the entry's own object, reported with each drag event.
template <typename T>
class TypedDraggableOptionsOf : public TypedDraggableOptions {
 public:
  explicit TypedDraggableOptionsOf(T thing = T()) : Thing(std::move(thing)) {}

  T Thing;
  Signal<T> Tapped;
  Signal<T> TouchUp;
  Signal<IUiDragGoal*, T, glm::vec3> Dragging;
  Signal<T, IUiDragGoal*> DragOver;
  Signal<T> DragStarted;

  void UiDraggableOnTapped() override {
    TypedDraggableOptions::UiDraggableOnTapped();
    Tapped.Dispatch(Thing);
  }
  void UiDraggableOnTouchUp(bool value) override {
    if (value) TouchUp.Dispatch(Thing);
  }
  void UiDraggableOnDragging(IUiDragGoal* goal, glm::vec3 point) override { Dragging.Dispatch(goal, Thing, point); }
  void UiDraggableOnDragOver(IUiDragGoal* goal) override { DragOver.Dispatch(Thing, goal); }
  void UiDraggableOnDragStarted() override { DragStarted.Dispatch(Thing); }
};

}  // namespace mg
