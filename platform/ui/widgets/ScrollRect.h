#pragma once
// A scroll view: dragging moves its content inside the viewport, on the axes that
// are enabled, kept so that the content covers the viewport (content smaller than
// the viewport sits at its top-left). Put a Mask or RectMask on the viewport to
// clip the content. Normalised positions: horizontal 0 shows the left end,
// vertical 1 shows the top. A released drag glides on with the finger's speed, slowing by
// decelerationRate each second of real time; the mouse wheel scrolls scrollSensitivity units a notch.
// Errors: none.
#include <glm/vec2.hpp>

#include "platform/reflect/Field.h"
#include "platform/render/Geometry.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/layout/UiLayout.h"

namespace mg {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IUiLayoutController {
 public:
  bool horizontal = false;
  bool vertical = true;
  /// False lets the player drag nothing (code may still scroll).
  bool allowDrag = true;
  /// A released drag keeps moving and slows down.
  bool inertia = true;
  /// The share of the glide's speed left after one second (0 stops at once, 1 never slows).
  float decelerationRate = 0.135f;
  /// Canvas units one wheel notch scrolls.
  float scrollSensitivity = 60.0f;
  /// Raised with the normalised position whenever the content moves.
  Signal<glm::vec2> onValueChanged;

  /// The rectangle that scrolls, held by handle (null when unset or destroyed: nothing scrolls).
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content);
  /// The viewport (its own object unless set).
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport);
  /// True between the begin and the end of a player's drag.
  bool IsDragging() const { return dragging_; }
  /// The content's speed (viewport units a second): the drag's while dragging, the glide's after.
  glm::vec2 Velocity() const { return velocity_; }
  /// Stops a glide.
  void StopMovement() { velocity_ = glm::vec2(0); }

  /// The scroll position as fractions of the range: x 0 the left end, y 1 the top; an axis whose
  /// content fits the viewport reads x 0 / y 1. Setting clamps to [0, 1] and moves the content now.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  /// One axis of the position, the other kept.
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);
  /// As VerticalNormalizedPosition, for x.
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);

  /// The player's drag moves the content from where the finger went down (ignored when
  /// allowDrag is off or there is no content).
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  /// The wheel moves the content (vertical lists take the wheel's y; a horizontal-only one too).
  void OnScroll(PointerEventData& eventData) override;
  /// Keeps the content within bounds after the layout changed.
  void ApplyLayout() override;
  static auto Describe() {
    return mg::Fields(mg::Field("horizontal", &ScrollRect::horizontal), mg::Field("vertical", &ScrollRect::vertical),
                      mg::Field("allowDrag", &ScrollRect::allowDrag), mg::Field("inertia", &ScrollRect::inertia),
                      mg::Field("decelerationRate", &ScrollRect::decelerationRate),
                      mg::Field("scrollSensitivity", &ScrollRect::scrollSensitivity),
                      mg::Field("content", &ScrollRect::content_),
                      mg::Field("viewport", &ScrollRect::viewport_));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  /// Measures the drag's speed and plays the glide, on the clock's real time.
  void LateUpdate() override;
  void OnDisable() override { StopMovement(); }

 private:
  /// The content's rectangle in the viewport's local space, and the viewport's.
  bool Bounds(Rect& content, Rect& view) const;
  /// Moves the content by a vector in viewport space, clamped.
  void MoveContent(glm::vec2 delta);
  glm::vec2 ClampOffset(glm::vec2 delta) const;

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool dragging_ = false;
  glm::vec2 dragStartLocal_{0};
  glm::vec2 contentStart_{0};
  glm::vec2 velocity_{0};
  glm::vec2 lastPosition_{0};
};

}  // namespace mg
