/*
 * Turns the screen size into a UI scale factor, and calls NoteHierarchyChange when a new size or
 * new fields may have altered it.
 */
#include "platform/ui/layout/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void Canvas::SetScreenSize(glm::vec2 size) {
  if (size == screenSize_) return;
  screenSize_ = size;
  // A new size resets the safe area to the full screen, so a narrower one has to be set after the
  // size.
  safeArea_ = {0, 0, size.x, size.y};
  NoteHierarchyChange();
}

float Canvas::ScaleFactor() const {
  if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1.0f;
  // A zero or negative size would break the division or the logarithm below.
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenSize_.x <= 0 || screenSize_.y <= 0) {
    return 1.0f;
  }
  // Blending the logarithms keeps a match of 0.5 symmetric: a screen twice as wide and
  // half as tall as the reference keeps scale 1.
  const float logWidth = std::log2(screenSize_.x / referenceResolution_.x);
  const float logHeight = std::log2(screenSize_.y / referenceResolution_.y);
  const float t = std::clamp(match_, 0.0f, 1.0f);
  // With a reference of 1920x1080, a 3840x1080 screen gives logarithms 1 and 0: match 0 scales by
  // 2, match 1 by 1, and 0.5 by about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * t);
}

bool Canvas::IsRootCanvas() const {
  const auto* rect = GetComponent<RectTransform>();
  // A canvas with no rect counts as root too, as can happen before Awake adds one.
  return rect == nullptr || rect->ParentRect() == nullptr;
}

void Canvas::Awake() {
  if (GetComponent<RectTransform>() == nullptr) AddComponent<RectTransform>();
}

void Canvas::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  NoteHierarchyChange();
}

void Canvas::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
