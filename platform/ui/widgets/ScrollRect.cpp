/*
 * Moves a content rectangle within a viewport and keeps it in bounds. Drag, wheel, glide and
 * layout all go through MoveContent, which drops disabled axes, clamps the step and raises
 * onValueChanged if anything moved; SetNormalizedPosition places the content itself from clamped
 * fractions. During a drag OnDrag moves the content while LateUpdate measures its speed; after
 * OnEndDrag, LateUpdate plays that speed out as a glide until it fades or meets an edge.
 */
#include "platform/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/PointerEventData.h"
#include "platform/scene/ComponentFields.h"
#include "platform/time/IClock.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void ScrollRect::SetContent(RectTransform* content) { content_ = Handle<RectTransform>(content); }

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* view = viewport_.Get()) return view;
  return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = Handle<RectTransform>(viewport); }

bool ScrollRect::Bounds(Rect& content, Rect& view) const {
  RectTransform* c = Content();
  RectTransform* v = Viewport();
  if (c == nullptr || v == nullptr) return false;
  Affine2D fromScreen;
  // A viewport scaled to zero has no inverse; ClampOffset then passes the step through unchanged
  // and NormalizedPosition gives {0, 1}.
  if (!InvertAffine(v->LocalToScreen(), fromScreen)) return false;
  content = TransformRect(fromScreen * c->LocalToScreen(), c->LocalRect());
  view = v->LocalRect();
  return true;
}

// Returns the step that may be taken, which can be non-zero even for a zero delta when the content
// is out of place. With a view from 0 to 100 and content from 0 to 300, a step of 20 becomes 0 and
// a step of -250 becomes -200, which puts the content's end on the view's end.
glm::vec2 ScrollRect::ClampOffset(glm::vec2 delta) const {
  Rect content, view;
  if (!Bounds(content, view)) return delta;
  glm::vec2 result = delta;
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = content.Min()[axis] + delta[axis];
    const float hi = content.Max()[axis] + delta[axis];
    if (hi - lo <= view.Size()[axis]) {
      result[axis] = view.Min()[axis] - content.Min()[axis];  // too small: pinned to the start edge
    } else if (lo > view.Min()[axis]) {
      result[axis] = view.Min()[axis] - content.Min()[axis];
    } else if (hi < view.Max()[axis]) {
      result[axis] = view.Max()[axis] - content.Max()[axis];
    }
  }
  return result;
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  RectTransform* c = Content();
  if (c == nullptr) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  glm::vec2 clamped = ClampOffset(delta);
  // ClampOffset can return a correction on an axis it was given 0 for, so disabled axes are zeroed
  // again.
  if (!horizontal) clamped.x = 0;
  if (!vertical) clamped.y = 0;
  if (clamped == glm::vec2(0)) return;
  // The content's parent is normally the viewport, whose local units the delta is in.
  c->SetAnchoredPosition(c->AnchoredPosition() + clamped);
  onValueChanged.Dispatch(NormalizedPosition());
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  Rect content, view;
  if (!Bounds(content, view)) return {0, 1};
  glm::vec2 result{0, 1};
  const float rangeX = content.width - view.width, rangeY = content.height - view.height;
  if (rangeX > 0) result.x = std::clamp((view.x - content.x) / rangeX, 0.0f, 1.0f);
  // Content that starts 50 above the view, with a range of 200, gives 1 - 50 / 200 = 0.75.
  if (rangeY > 0) result.y = 1.0f - std::clamp((view.y - content.y) / rangeY, 0.0f, 1.0f);
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  Rect content, view;
  if (!Bounds(content, view)) return;
  RectTransform* c = Content();
  const float rangeX = std::max(0.0f, content.width - view.width);
  const float rangeY = std::max(0.0f, content.height - view.height);
  const glm::vec2 targetMin(view.x - std::clamp(position.x, 0.0f, 1.0f) * rangeX,
                            view.y - (1.0f - std::clamp(position.y, 0.0f, 1.0f)) * rangeY);
  glm::vec2 delta = targetMin - content.Min();
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  if (delta == glm::vec2(0)) return;
  c->SetAnchoredPosition(c->AnchoredPosition() + delta);
  onValueChanged.Dispatch(NormalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedPosition({NormalizedPosition().x, value});
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedPosition({value, NormalizedPosition().y});
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = Viewport();
  if (!allowDrag || view == nullptr || Content() == nullptr) return;
  // From the press, not from where the threshold was crossed, so the content stays under the finger.
  if (!view->ScreenToLocalPoint(eventData.pressPosition, dragStartLocal_)) return;
  contentStart_ = lastPosition_ = Content()->AnchoredPosition();
  velocity_ = glm::vec2(0);
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_) return;
  RectTransform* view = Viewport();
  RectTransform* c = Content();
  glm::vec2 local;
  if (view == nullptr || c == nullptr || !view->ScreenToLocalPoint(eventData.position, local)) return;
  // Measured from the start of the drag, not added up per event, so steps lost to clamping cause
  // no drift: past an edge the content waits until the finger has come back.
  const glm::vec2 wanted = contentStart_ + (local - dragStartLocal_);
  MoveContent(wanted - c->AnchoredPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
  if (!inertia) velocity_ = glm::vec2(0);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (Content() == nullptr) return;
  velocity_ = glm::vec2(0);
  // Wheel y away from the user shows what lies above: the content moves down (y grows down).
  glm::vec2 delta(-eventData.scrollDelta.x, eventData.scrollDelta.y);
  if (horizontal && !vertical && delta.x == 0) delta.x = -delta.y;
  MoveContent(delta * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = Content();
  const IClock* clock = Manager().FindService<IClock>();
  if (c == nullptr || clock == nullptr) return;
  // Real time: a paused game still scrolls its menus.
  const float dt = static_cast<float>(clock->UnscaledDeltaTime());
  if (dt <= 0) return;
  if (dragging_) {
    const glm::vec2 now = c->AnchoredPosition();
    const glm::vec2 measured = (now - lastPosition_) / dt;
    // Smoothed, so one uneven frame does not fling the list.
    velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10.0f);
    lastPosition_ = now;
    return;
  }
  if (velocity_ == glm::vec2(0)) return;
  // Raising to dt makes the slowdown independent of the frame rate: at 0.135 a speed of 1000 is
  // about 367 after half a second.
  velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  // Decay alone only creeps towards zero, so a speed under 1 unit a second is cut to end the
  // glide.
  if (std::abs(velocity_.x) < 1) velocity_.x = 0;
  if (std::abs(velocity_.y) < 1) velocity_.y = 0;
  const glm::vec2 before = c->AnchoredPosition();
  MoveContent(velocity_ * dt);
  const glm::vec2 moved = c->AnchoredPosition() - before;
  // An edge stops the glide on that axis.
  for (int axis = 0; axis < 2; ++axis) {
    // Moving less than asked means the step was clamped or the axis is disabled; the 1e-4 allows
    // for rounding.
    if (std::abs(moved[axis]) + 1e-4f < std::abs(velocity_[axis] * dt)) velocity_[axis] = 0;
  }
}

void ScrollRect::ApplyLayout() {
  // A zero step still applies ClampOffset's correction; during a drag, the next OnDrag clamps
  // instead.
  if (!dragging_) MoveContent({0, 0});
}

void ScrollRect::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void ScrollRect::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
