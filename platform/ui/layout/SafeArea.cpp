/*
 * Pins a rectangle to the canvas's safe area by mapping that area from screen space into the
 * parent's local space and rewriting the anchors as fractions of the parent.
 */
#include "platform/ui/layout/SafeArea.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void SafeArea::ApplyLayout() {
  auto* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return;
  RectTransform* parent = rect->ParentRect();
  Canvas* canvas = rect->GetCanvas();
  if (parent == nullptr || canvas == nullptr) return;
  // Anchors in the parent's rectangle, so the fit holds whatever the parent's placement.
  Affine2D toParent;
  if (!InvertAffine(parent->LocalToScreen(), toParent)) return;
  const Rect parentRect = parent->LocalRect();
  // The anchor fractions below divide by this size.
  if (parentRect.IsEmpty()) return;
  const Rect safe = canvas->SafeArea();
  const glm::vec2 a = toParent.Apply(safe.Min()), b = toParent.Apply(safe.Max());
  // Parent x from -500 to 500, safe x from -450 to 500: anchors 0.05 and 1. The min/max reorders
  // corners a rotated parent swaps.
  rect->SetAnchorMin((glm::min(a, b) - parentRect.Min()) / parentRect.Size());
  rect->SetAnchorMax((glm::max(a, b) - parentRect.Min()) / parentRect.Size());
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
}

void SafeArea::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
