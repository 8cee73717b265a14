#pragma once
// A scrolling list whose entries can be pulled out by dragging. A small pool of item views shows
// any number of entry records: a view that scrolls too far ahead is recycled behind the last one
// with the next record, and the other way round. Entries fade out towards the list's ends, can be
// bent along a circle, and marks show that more entries lie before or after.
//
// The object carries a ScrollRect, a child "Viewport" with a child "Content", and under the
// content one DraggableItemWrapper (the template view; the rest of the pool is copied from it).
// Lengths are canvas units along the list's base vector (BaseDirection.h).
// Errors: a missing "Viewport"/"Content", scroll view or template view is logged when the list is
// made and leaves it inert; SetOptions a second time logs an error and changes nothing.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/kits/draglist/BaseDirection.h"
#include "core/kits/draglist/OffsetStrategy.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"

namespace mg {

class DraggableItemWrapper;
class Image;
class RectTransform;
class ScrollRect;
class TypedDraggable;
class TypedDraggableOptions;

class PooledScrollRect : public Component {
 public:
  BaseDirection direction = BaseDirection::Vertical;
  Offset offsetType = Offset::None;
  /// Extra space at both ends of the content.
  int sideOffset = 0;
  /// Views in the pool (at least one: the template).
  int wrappersCount = 5;
  /// The circle's radius when offsetType is Circular.
  float Radius = 0;
  float DraggableHeight = 120;
  float Spacing = 40;
  /// Fully faded from this distance off the list's origin...
  int MinAlphaValueY = 300;
  /// ...and opaque up to this one.
  int MaxAlphaValueY = 280;
  /// The pull-out angles allowed, from the axis across the list, in degrees (up the screen positive).
  int DraggablesMaxAngle = 20;
  int DraggablesMinAngle = -60;

  /// On every move of the scroll view.
  Signal<> ScrollChanged;

  /// Fills the list once; a second call logs an error and changes nothing.
  void SetOptions(std::vector<std::shared_ptr<TypedDraggableOptions>> options);
  /// Scrolls so that entry `index` (fractions allowed) sits at the list's origin.
  void LookAtOption(float index);
  /// Every view takes its record again.
  void RefreshVisible();
  /// Whether the scroll view is on; switching on takes effect with more than 3 entries only.
  bool EnableScroll() const;
  void EnableScroll(bool value);
  /// The pull-out test given to every entry: any direction while the list cannot scroll, else an
  /// angle within [DraggablesMinAngle, DraggablesMaxAngle] from the axis across the list.
  bool ShouldStartDragPredicate(const TypedDraggable& draggable, glm::vec3 delta) const;

  const std::vector<Handle<DraggableItemWrapper>>& Wrappers() const { return draggableItemWrappers_; }
  int RealCount() const { return realCount_; }
  float Height() const { return height_; }
  RectTransform* ContentRect() const { return content_.Get(); }
  ScrollRect* Scroll() const { return scrollRect_.Get(); }
  std::shared_ptr<const OffsetStrategy> GetOffsetStrategy() const { return offsetStrategy_; }
  glm::vec2 Base() const { return BaseVector(direction); }
  /// A view's signed distance from the list's origin along the base vector.
  float DistanceAlong(const RectTransform& view) const;

  static auto Describe() {
    using P = PooledScrollRect;
    return mg::Fields(mg::Field("direction", &P::direction), mg::Field("offsetType", &P::offsetType),
                      mg::Field("sideOffset", &P::sideOffset), mg::Field("wrappersCount", &P::wrappersCount),
                      mg::Field("Radius", &P::Radius), mg::Field("DraggableHeight", &P::DraggableHeight),
                      mg::Field("Spacing", &P::Spacing), mg::Field("MinAlphaValueY", &P::MinAlphaValueY),
                      mg::Field("MaxAlphaValueY", &P::MaxAlphaValueY),
                      mg::Field("DraggablesMaxAngle", &P::DraggablesMaxAngle),
                      mg::Field("DraggablesMinAngle", &P::DraggablesMinAngle),
                      mg::Field("UpEllipsis", &P::upEllipsis_), mg::Field("DownEllipsis", &P::downEllipsis_));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void ScrollIsMoving(glm::vec2);
  void Fade();
  void Recycle();
  void ShowMarks();
  void Place(DraggableItemWrapper& view, int number, glm::vec2 anchored);

  Handle<ScrollRect> scrollRect_;
  Handle<RectTransform> content_;
  Handle<Image> upEllipsis_;
  Handle<Image> downEllipsis_;
  std::vector<Handle<DraggableItemWrapper>> draggableItemWrappers_;
  std::vector<std::shared_ptr<TypedDraggableOptions>> allItems_;
  bool filled_ = false;
  int realCount_ = 5;
  glm::vec2 contentDefaultPosition_{0.0f};
  float height_ = 0;
  std::shared_ptr<const OffsetStrategy> offsetStrategy_ = std::make_shared<NoOffsetStrategy>();
};

}  // namespace mg
