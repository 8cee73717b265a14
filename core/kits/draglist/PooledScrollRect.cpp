/*
 * Shows a long list of records through a few pooled views. Awake finds the scroll view, content
 * and template and copies the pool; SetOptions then stores the records once, sizes the content and
 * hands out the first records. After that LateUpdate works from the views' current places: it
 * fades them, moves those that went too far to the other end with another record, and sets the end
 * marks. Record numbers grow against the base vector, and Recycle and ShowMarks need the content's
 * children in record order.
 */
#include "core/kits/draglist/PooledScrollRect.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "core/kits/draglist/DraggableItemWrapper.h"
#include "core/kits/draglist/TypedDraggable.h"
#include "core/kits/draglist/TypedDraggableOptions.h"
#include "platform/log/Log.h"
#include "platform/render/Geometry.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace mg {

void PooledScrollRect::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void PooledScrollRect::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void PooledScrollRect::Awake() {
  scrollRect_ = GetComponent<ScrollRect>();
  if (ScrollRect* scroll = scrollRect_.Get()) scroll->onValueChanged.AddListener(*this, &PooledScrollRect::ScrollIsMoving);
  Transform* viewport = transform().Find("Viewport");
  Transform* content = viewport != nullptr ? viewport->Find("Content") : nullptr;
  content_ = content != nullptr ? content->gameObject().GetComponent<RectTransform>() : nullptr;
  DraggableItemWrapper* first = GetComponentInChildren<DraggableItemWrapper>(true);
  if (scrollRect_.Get() == nullptr || content_.Get() == nullptr || first == nullptr) {
    // A broken template leaves an inert list rather than a crash.
    LogError("PooledScrollRect needs a scroll view, \"Viewport\"/\"Content\" children and one DraggableItemWrapper");
    return;
  }
  contentDefaultPosition_ = content_.Get()->AnchoredPosition();
  draggableItemWrappers_.emplace_back(first);
  Transform* parent = first->transform().Parent();
  try {
    for (int i = 1; i < wrappersCount; ++i) {
      GameObject& copy = Manager().Instantiate(first->gameObject(), parent);
      draggableItemWrappers_.emplace_back(copy.GetComponent<DraggableItemWrapper>());
    }
  } catch (const std::exception& error) {
    LogException(error);  // the list works on with the views it has
  }
  // A copy's reference to the content lies outside the copied tree: hand it over here.
  for (const auto& view : draggableItemWrappers_) {
    if (view.Get() != nullptr && view.Get()->Content() == nullptr) view.Get()->SetContent(content_.Get());
  }
}

void PooledScrollRect::ScrollIsMoving(glm::vec2) { ScrollChanged.Dispatch(); }

bool PooledScrollRect::EnableScroll() const {
  const ScrollRect* scroll = scrollRect_.Get();
  return scroll != nullptr && scroll->Enabled();
}

// Switching on is ignored with three entries or fewer; switching off works at any count.
// realCount_ starts at 5, so before SetOptions the count does not hold the scroll view back.
void PooledScrollRect::EnableScroll(bool value) {
  if (ScrollRect* scroll = scrollRect_.Get()) scroll->SetEnabled(value && realCount_ > 3);
}

void PooledScrollRect::SetOptions(std::vector<std::shared_ptr<TypedDraggableOptions>> options) {
  if (filled_) {
    LogError("Pooled Scroll rect don't support reinint init in runtime - please, create another one");
    return;
  }
  // Tested before filled_ is set, so a list without content stays unfilled and LateUpdate keeps
  // returning early.
  RectTransform* content = content_.Get();
  if (content == nullptr) return;  // already logged when the list was made
  filled_ = true;
  allItems_ = std::move(options);
  // The views share one strategy object. It copies Radius, so changing Radius or offsetType later
  // does not reach it.
  offsetStrategy_ = offsetType == Offset::Circular
                        ? std::shared_ptr<const OffsetStrategy>(std::make_shared<CircularOffsetStrategy>(Radius))
                        : std::make_shared<NoOffsetStrategy>();
  realCount_ = static_cast<int>(allItems_.size());
  // Leaves equal room before the first entry's position and after the last one's. With the default
  // sizes and 5 entries the length is 80 + 160 * 5 = 880; positions run from -120 to -760, leaving
  // 120 at either end.
  height_ = 2 * Spacing + (DraggableHeight + Spacing) * static_cast<float>(realCount_) + 2.0f * sideOffset;
  const bool vertical = direction == BaseDirection::Vertical;
  content->SetSizeWithCurrentAnchors(vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, height_);
  glm::vec2 at = content->AnchoredPosition();
  (vertical ? at.y : at.x) = 0;
  content->SetAnchoredPosition(at);

  for (std::size_t i = 0; i < draggableItemWrappers_.size(); ++i) {
    DraggableItemWrapper* view = draggableItemWrappers_[i].Get();
    if (view == nullptr) continue;
    const int number = static_cast<int>(i);
    view->gameObject().SetActive(number < realCount_);
    if (number >= realCount_) continue;
    view->SetOffsetStrategy(offsetStrategy_);
    const float along = (DraggableHeight + 3 * Spacing) * -0.5f - (DraggableHeight + Spacing) * number - sideOffset;
    Place(*view, number, Base() * along);
    // The test stays with the pooled entry while Recycle swaps records, so it is set once. It
    // captures this list by plain pointer and must not be called after the list is gone.
    if (TypedDraggable* draggable = view->Draggable()) {
      draggable->ShouldStartDragPredicate = [this](const TypedDraggable& d, glm::vec3 delta) {
        return ShouldStartDragPredicate(d, delta);
      };
    }
  }
  const bool scrolls = realCount_ > 3;
  EnableScroll(scrolls);
  if (!scrolls) {
    if (Image* up = upEllipsis_.Get()) up->SetEnabled(false);
    if (Image* down = downEllipsis_.Get()) down->SetEnabled(false);
  }
}

// Binds a view to a record and a spot on the content. The index is not checked here: callers must
// pass 0 <= number < realCount_.
void PooledScrollRect::Place(DraggableItemWrapper& view, int number, glm::vec2 anchored) {
  view.RealNumber = number;
  if (RectTransform* rect = view.GetComponent<RectTransform>()) rect->SetAnchoredPosition(anchored);
  view.SetOptions(allItems_[static_cast<std::size_t>(number)]);
}

// Replaces only the part of the content's position along the list, which takes a base vector of
// length 1. With 5 entries and a step of 160, index 0 gives -320, index 2 gives 0 and index 4
// gives 320; the index is not clamped.
void PooledScrollRect::LookAtOption(float index) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  const glm::vec2 d = Base();
  const glm::vec2 p = content->AnchoredPosition();
  const glm::vec2 across = p - d * glm::dot(p, d);
  const float along = -(DraggableHeight + Spacing) * ((static_cast<float>(realCount_) - 1) * 0.5f - index);
  content->SetAnchoredPosition(across + d * along);
}

void PooledScrollRect::RefreshVisible() {
  if (!filled_) return;
  for (const auto& handle : draggableItemWrappers_) {
    DraggableItemWrapper* view = handle.Get();
    if (view == nullptr || view->RealNumber < 0 || view->RealNumber >= realCount_) continue;
    view->SetOptions(allItems_[static_cast<std::size_t>(view->RealNumber)]);
  }
}

bool PooledScrollRect::ShouldStartDragPredicate(const TypedDraggable&, glm::vec3 delta) const {
  if (!EnableScroll()) return true;
  // Angles are read with up the screen positive, the way a player names them.
  const glm::vec2 v(delta.x, -delta.y);
  const glm::vec2 acrossRect = AcrossVector(direction);
  const glm::vec2 across(acrossRect.x, -acrossRect.y);
  float angle = 0;
  if (glm::length(v) >= 1e-5f) {
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp(glm::dot(across, v) / glm::length(v), -1.0f, 1.0f);
    angle = glm::degrees(std::acos(cosine));
    // acos has no sign, so the vertical part supplies it. With an across vector of (1, 0) and the
    // default limits, a delta of (10, 10) reads -45 degrees and passes, while (10, -10) reads 45
    // and is refused.
    if (v.y < 0) angle = -angle;
  }
  return static_cast<float>(DraggablesMinAngle) <= angle && angle <= static_cast<float>(DraggablesMaxAngle);
}

// Takes the view's own origin to the canvas and back into this object's space, so scrolling is
// included. Without a rect or an invertible transform it returns 0, which Recycle leaves in place.
float PooledScrollRect::DistanceAlong(const RectTransform& view) const {
  const RectTransform* self = GetComponent<RectTransform>();
  if (self == nullptr) return 0;
  Affine2D fromCanvas;
  if (!InvertAffine(self->LocalToCanvas(), fromCanvas)) return 0;
  const glm::vec2 local = fromCanvas.Apply(view.LocalToCanvas().Apply({0, 0}));
  return glm::dot(local, Base());
}

void PooledScrollRect::LateUpdate() {
  // Nothing to lay out before the list is filled (no records to recycle into).
  if (!filled_ || realCount_ <= 0) return;
  Fade();
  if (static_cast<int>(draggableItemWrappers_.size()) < realCount_) Recycle();
  ShowMarks();
}

void PooledScrollRect::Fade() {
  // The default limits of 280 and 300 give a span of 20: a view 290 away gets alpha 0.5, one past
  // 300 gets 0, and one nearer than 280 gets a negative a and stays opaque. Equal limits make the
  // alpha jump from 1 to 0.
  const float span = static_cast<float>(MinAlphaValueY - MaxAlphaValueY);
  for (const auto& handle : draggableItemWrappers_) {
    DraggableItemWrapper* view = handle.Get();
    if (view == nullptr) continue;
    const RectTransform* rect = view->GetComponent<RectTransform>();
    CanvasGroup* group = view->GetComponent<CanvasGroup>();
    if (rect == nullptr || group == nullptr) continue;
    const float r = std::abs(DistanceAlong(*rect));
    const float a = span != 0 ? (std::min(r, static_cast<float>(MinAlphaValueY)) - MaxAlphaValueY) / span
                              : (r > MaxAlphaValueY ? 1.0f : -1.0f);
    group->SetAlpha(a < 0 ? 1.0f : 1.0f - std::min(a, 1.0f));
  }
}

void PooledScrollRect::Recycle() {
  RectTransform* content = content_.Get();
  if (content == nullptr || content->transform().ChildCount() == 0) return;
  const int pool = static_cast<int>(draggableItemWrappers_.size());
  const float step = DraggableHeight + Spacing;
  // A view moves only beyond half this length. The second term keeps that half at MinAlphaValueY
  // or more, so a view has faded out before it jumps. Default sizes and 5 views give 840, a limit
  // of 420.
  const float length = std::max(Spacing + step * static_cast<float>(pool), 2.0f * MinAlphaValueY);
  auto viewAt = [&](int index) -> DraggableItemWrapper* {
    return content->transform().GetChild(index).gameObject().GetComponent<DraggableItemWrapper>();
  };
  // Each pass moves one view; the pool size bounds how many can be out of place.
  for (int guard = 0; guard < pool; ++guard) {
    DraggableItemWrapper* first = viewAt(0);
    const RectTransform* rect = first != nullptr ? first->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr || DistanceAlong(*rect) <= length / 2) break;
    // The record number and the position both advance by one whole pool: with 5 views and a step
    // of 160, record 0 at -120 becomes record 5 at -920, the spot SetOptions' spacing would give
    // it.
    const int number = first->RealNumber + pool;
    if (number >= realCount_) break;
    Place(*first, number, rect->AnchoredPosition() - Base() * (static_cast<float>(pool) * step));
    // Keeps the child order equal to the record order, so the next pass finds the new first view
    // at child 0.
    first->transform().SetAsLastSibling();
  }
  for (int guard = 0; guard < pool; ++guard) {
    DraggableItemWrapper* last = viewAt(content->transform().ChildCount() - 1);
    const RectTransform* rect = last != nullptr ? last->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr || DistanceAlong(*rect) >= -length / 2) break;
    const int number = last->RealNumber - pool;
    if (number < 0) break;
    Place(*last, number, rect->AnchoredPosition() + Base() * (static_cast<float>(pool) * step));
    last->transform().SetAsFirstSibling();
  }
}

void PooledScrollRect::ShowMarks() {
  RectTransform* content = content_.Get();
  if (content == nullptr || content->transform().ChildCount() == 0) return;
  const int children = content->transform().ChildCount();
  auto viewAt = [&](int index) -> DraggableItemWrapper* {
    return content->transform().GetChild(index).gameObject().GetComponent<DraggableItemWrapper>();
  };
  DraggableItemWrapper* first = viewAt(0);
  // With fewer records than views the spare views are switched off, so the last record's view is
  // picked instead: 4 records in 5 views use child 3.
  DraggableItemWrapper* last = viewAt(std::min(children - 1, realCount_ - 1));
  if (Image* up = upEllipsis_.Get(); up != nullptr && first != nullptr) {
    const RectTransform* rect = first->GetComponent<RectTransform>();
    up->SetEnabled(first->RealNumber > 0 || (rect != nullptr && DistanceAlong(*rect) > MinAlphaValueY));
  }
  if (Image* down = downEllipsis_.Get(); down != nullptr && last != nullptr) {
    const RectTransform* rect = last->GetComponent<RectTransform>();
    down->SetEnabled(last->RealNumber < realCount_ - 1 || (rect != nullptr && DistanceAlong(*rect) < -MinAlphaValueY));
  }
}

}  // namespace mg
