#include "platform/ui/widgets/ScrollRect.h"

#include <algorithm>

#include "platform/ui/PointerEventData.h"
#include "platform/scene/ComponentFields.h"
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
  if (!InvertAffine(v->LocalToScreen(), fromScreen)) return false;
  content = TransformRect(fromScreen * c->LocalToScreen(), c->LocalRect());
  view = v->LocalRect();
  return true;
}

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
  contentStart_ = Content()->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_) return;
  RectTransform* view = Viewport();
  RectTransform* c = Content();
  glm::vec2 local;
  if (view == nullptr || c == nullptr || !view->ScreenToLocalPoint(eventData.position, local)) return;
  const glm::vec2 wanted = contentStart_ + (local - dragStartLocal_);
  MoveContent(wanted - c->AnchoredPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::ApplyLayout() {
  if (!dragging_) MoveContent({0, 0});
}

void ScrollRect::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void ScrollRect::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
