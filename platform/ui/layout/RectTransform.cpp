/*
 * Works out where UI rectangles lie. The anchored position lives in the Transform, and sizes and
 * placements are derived on demand by walking up the ancestors that have a RectTransform.
 * LocalRect gives the extent around the pivot, LocalPlacementIn puts it into the parent's space,
 * LocalToCanvas chains those placements up to the root, and LocalToScreen adds the canvas scale.
 * Hit tests run the same chain inverted. The codecs translate anchors, pivot and margins to and
 * from JSON.
 */
#include "platform/ui/layout/RectTransform.h"

#include <cmath>
#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/reflect/EnumNames.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/Canvas.h"

namespace mg {
namespace {

// Anchors are fractions of the parent, from (0, 0) at the top-left to (1, 1) at the bottom-right.
// Where min equals max the rectangle hangs on a point; where they differ it stretches on that
// axis.
struct AnchorPreset {
  std::string_view name;
  glm::vec2 min, max;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"top-left", {0, 0}, {0, 0}},         {"top", {0.5f, 0}, {0.5f, 0}},
    {"top-right", {1, 0}, {1, 0}},        {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 1}, {0, 1}},      {"bottom", {0.5f, 1}, {0.5f, 1}},
    {"bottom-right", {1, 1}, {1, 1}},     {"stretch", {0, 0}, {1, 1}},
    {"top-stretch", {0, 0}, {1, 0}},      {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"bottom-stretch", {0, 1}, {1, 1}},   {"left-stretch", {0, 0}, {0, 1}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}}, {"right-stretch", {1, 0}, {1, 1}},
};

const AnchorPreset* FindPreset(std::string_view name) {
  for (const auto& preset : kAnchorPresets) {
    if (EqualsIgnoreCase(preset.name, name)) return &preset;
  }
  return nullptr;
}

}  // namespace

// Inverts the 2 x 2 part through its determinant, then chooses the translation that undoes m's. A
// near-zero determinant, as from a scale of 0 on one axis, returns false and leaves the output
// untouched. The two arguments must be different objects, since m is still read after the output
// is partly written.
bool InvertAffine(const Affine2D& m, Affine2D& inverse) {
  const float det = m.a * m.d - m.b * m.c;
  if (std::abs(det) < 1e-12f) return false;
  const float id = 1.0f / det;
  inverse.a = m.d * id;
  inverse.b = -m.b * id;
  inverse.c = -m.c * id;
  inverse.d = m.a * id;
  inverse.tx = -(inverse.a * m.tx + inverse.c * m.ty);
  inverse.ty = -(inverse.b * m.tx + inverse.d * m.ty);
  return true;
}

// Returns the axis-aligned box around the transformed corners, so rotation enlarges it: a 100 x
// 100 square turned by 45 degrees gives about 141 x 141.
Rect TransformRect(const Affine2D& m, const Rect& rect) {
  if (m.IsTranslation()) return {rect.x + m.tx, rect.y + m.ty, rect.width, rect.height};
  const glm::vec2 corners[4] = {m.Apply(rect.Min()), m.Apply({rect.xMax(), rect.y}), m.Apply(rect.Max()),
                                m.Apply({rect.x, rect.yMax()})};
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const glm::vec2& p : corners) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::FromMinMax(lo, hi);
}

glm::vec2 RectTransform::AnchoredPosition() const {
  const glm::vec3& p = transform().LocalPosition();
  return {p.x, p.y};
}

// Writes x and y of the Transform's local position and carries z over unchanged.
void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  const glm::vec3& p = transform().LocalPosition();
  transform().SetLocalPosition({value.x, value.y, p.z});
}

// Measured from the min anchor corner; the parent's size cancels out, so no parent lookup is
// needed.
glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }

glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (glm::vec2(1) - pivot_); }

// Moves the min corner and keeps the max corner in place. With width 100, pivot 0.5 and position 0
// the offsets are -50 and 50; setting min to -30 is a change of 20, giving width 80, position 10
// and max still 50.
void RectTransform::SetOffsetMin(glm::vec2 value) {
  const glm::vec2 change = value - OffsetMin();
  Assign(sizeDelta_, sizeDelta_ - change);
  SetAnchoredPosition(AnchoredPosition() + change * (glm::vec2(1) - pivot_));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  const glm::vec2 change = value - OffsetMax();
  Assign(sizeDelta_, sizeDelta_ + change);
  SetAnchoredPosition(AnchoredPosition() + change * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const RectTransform* parent = ParentRect();
  const float parentSize = parent != nullptr ? parent->Size()[i] : 0.0f;
  glm::vec2 sizeDelta = sizeDelta_;
  // The anchors already contribute their share of the parent: for a size of 300 in a parent of 400
  // with anchors 0 to 1, the delta is -100.
  sizeDelta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  Assign(sizeDelta_, sizeDelta);
}

RectTransform* RectTransform::ParentRect() const {
  for (Transform* at = transform().Parent(); at != nullptr; at = at->Parent()) {
    if (auto* rect = at->gameObject().GetComponent<RectTransform>()) return rect;
  }
  return nullptr;
}

// Climbs to the topmost RectTransform before looking, so a nested canvas is passed over and the
// result is null when the root has no Canvas.
Canvas* RectTransform::GetCanvas() const {
  const RectTransform* top = this;
  while (const RectTransform* parent = top->ParentRect()) top = parent;
  return top->GetComponent<Canvas>();
}

// The origin is the pivot: a size of 200 x 100 with pivot (0.5, 0.5) gives a rectangle from (-100,
// -50) to (100, 50).
Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
  const glm::vec2 size = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Recurses up to the root, where anchors play no part: the size is the canvas size if there is a
// Canvas, else the plain size delta.
Rect RectTransform::LocalRect() const {
  if (const RectTransform* parent = ParentRect()) return LocalRectIn(parent->LocalRect());
  const glm::vec2 size = GetComponent<Canvas>() != nullptr ? GetComponent<Canvas>()->CanvasSize() : sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Affine2D RectTransform::LocalPlacementIn(const Rect& parentRect) const {
  const glm::vec2 cornerMin = parentRect.Min() + anchorMin_ * parentRect.Size();
  const glm::vec2 cornerMax = parentRect.Min() + anchorMax_ * parentRect.Size();
  const glm::vec2 pivotPoint = cornerMin + (cornerMax - cornerMin) * pivot_ + AnchoredPosition();
  Affine2D local = Affine2D::Translation(pivotPoint);
  const float angle = transform().LocalEulerAngles().z;
  // An angle next to 0 or 360 is dropped, which keeps an unrotated, unscaled placement a pure
  // translation. Scaling is multiplied in after rotation and so acts on points first, both around
  // the pivot.
  if (std::abs(angle) > 1e-4f && std::abs(angle - 360.0f) > 1e-4f) local = local * Affine2D::Rotation(angle);
  const glm::vec3& scale = transform().LocalScale();
  const glm::vec2 s = glm::vec2(scale.x, scale.y) * displayScale_;
  if (s != glm::vec2(1)) local = local * Affine2D::Scaling(s);
  return local;
}

Affine2D RectTransform::LocalToCanvas() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) {
    // Shifts the pivot-based rectangle so that its top-left corner is canvas point (0, 0),
    // whatever the root's pivot or position.
    if (GetComponent<Canvas>() != nullptr) return Affine2D::Translation(-LocalRect().Min());
    return Affine2D::Translation(AnchoredPosition());
  }
  return parent->LocalToCanvas() * LocalPlacementIn(parent->LocalRect());
}

Affine2D RectTransform::LocalToScreen() const {
  const Canvas* canvas = GetCanvas();
  const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  // The scale stands on the left so that it also multiplies the translations gathered in canvas
  // units.
  return Affine2D::Scaling({scale, scale}) * LocalToCanvas();
}

Rect RectTransform::CanvasRect() const { return TransformRect(LocalToCanvas(), LocalRect()); }

Rect RectTransform::ScreenRect() const { return TransformRect(LocalToScreen(), LocalRect()); }

glm::vec2 RectTransform::ScreenPosition() const { return LocalToScreen().Apply({0, 0}); }

bool RectTransform::ScreenToLocalPoint(glm::vec2 screen, glm::vec2& local) const {
  Affine2D inverse;
  if (!InvertAffine(LocalToScreen(), inverse)) return false;
  local = inverse.Apply(screen);
  return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  glm::vec2 local;
  // Tested in local space, so a rotated rectangle is hit by its real shape and not by the larger
  // box of ScreenRect. One whose transform cannot be inverted contains no point.
  return ScreenToLocalPoint(screen, local) && LocalRect().Contains(local);
}

glm::vec2 RectTransform::ScreenToCanvasPoint(glm::vec2 screen) const {
  const Canvas* canvas = GetCanvas();
  return canvas != nullptr ? canvas->ScreenToCanvasPoint(screen) : screen;
}

glm::vec2 RectTransform::CanvasToScreenPoint(glm::vec2 canvasPoint) const {
  const Canvas* canvas = GetCanvas();
  return canvas != nullptr ? canvas->CanvasToScreenPoint(canvasPoint) : canvasPoint;
}

glm::vec2 RectTransform::WorldToCanvasPoint(const Camera& camera, glm::vec3 world) const {
  const glm::vec3 screen = camera.WorldToScreenPoint(world);
  return ScreenToCanvasPoint({screen.x, screen.y});
}

bool JsonCodec<RectTransform::AnchorSpan>::Read(const Json& json, RectTransform::AnchorSpan& out,
                                                ReadContext& context) {
  if (json.is_string()) {
    if (const AnchorPreset* preset = FindPreset(json.get_ref<const std::string&>())) {
      out = {preset->min, preset->max};
      return true;
    }
  } else if (json.is_array() && (json.size() == 2 || json.size() == 4)) {
    float v[4];
    // A separate context keeps errors from the number parsing out of the caller's, which gets the
    // single message below covering all accepted forms.
    ReadContext probe;
    if (value_codecs::Numbers(json, v, 2, 4, probe, "")) {
      out.min = {v[0], v[1]};
      out.max = json.size() == 4 ? glm::vec2(v[2], v[3]) : out.min;
      return true;
    }
  }
  context.Error(
      "expected a preset (top-left, top, top-right, left, center, right, bottom-left, bottom, bottom-right, stretch, "
      "top-stretch, middle-stretch, bottom-stretch, left-stretch, center-stretch, right-stretch), [x, y] or "
      "[minX, minY, maxX, maxY]");
  return false;
}

Json JsonCodec<RectTransform::AnchorSpan>::Write(const RectTransform::AnchorSpan& value, WriteContext& context) {
  return Json::array({JsonCodec<float>::Write(value.min.x, context), JsonCodec<float>::Write(value.min.y, context),
                      JsonCodec<float>::Write(value.max.x, context), JsonCodec<float>::Write(value.max.y, context)});
}

bool JsonCodec<RectTransform::PivotPoint>::Read(const Json& json, RectTransform::PivotPoint& out,
                                                ReadContext& context) {
  if (json.is_string()) {
    const AnchorPreset* preset = FindPreset(json.get_ref<const std::string&>());
    // Only presets that are a single point can be a pivot, so "stretch" is rejected although it is
    // a valid anchor name.
    if (preset != nullptr && preset->min == preset->max) {
      out.point = preset->min;
      return true;
    }
    context.Error("expected [x, y] or a point name such as \"center\" or \"top-left\"");
    return false;
  }
  return JsonCodec<glm::vec2>::Read(json, out.point, context);
}

Json JsonCodec<RectTransform::PivotPoint>::Write(const RectTransform::PivotPoint& value, WriteContext& context) {
  return JsonCodec<glm::vec2>::Write(value.point, context);
}

bool JsonCodec<RectTransform::Margins>::Read(const Json& json, RectTransform::Margins& out, ReadContext& context) {
  float m[4];
  if (!value_codecs::Numbers(json, m, 4, 4, context, "[left, top, right, bottom]")) return false;
  out = {m[0], m[1], m[2], m[3]};
  return true;
}

Json JsonCodec<RectTransform::Margins>::Write(const RectTransform::Margins& value, WriteContext&) {
  return Json::array({value.left, value.top, value.right, value.bottom});
}

RectTransform::Margins RectTransform::GetMargins() const {
  const glm::vec2 min = OffsetMin();
  const glm::vec2 max = OffsetMax();
  // Right and bottom count inward from the max anchor corner, hence the sign change: an offset of
  // -20 is a margin of 20.
  return {min.x, min.y, -max.x, -max.y};
}

void RectTransform::SetMargins(Margins margins) {
  // Each setter holds the opposite corner still, so the second call does not undo the first.
  SetOffsetMin({margins.left, margins.top});
  SetOffsetMax({-margins.right, -margins.bottom});
}

void RectTransform::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  // Reported after each read that returns, whether or not a value changed.
  NoteHierarchyChange();
}

void RectTransform::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
