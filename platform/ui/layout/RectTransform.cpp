#include "platform/ui/layout/RectTransform.h"

#include <cmath>
#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/UiFields.h"

namespace mg {
namespace {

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
    if (UiFields::EqualNoCase(preset.name, name)) return &preset;
  }
  return nullptr;
}

// "anchors": a preset name, [x, y] (both anchors at one point) or [minX, minY, maxX, maxY].
void ReadAnchors(UiFields& reader, glm::vec2& min, glm::vec2& max) {
  const nlohmann::json* value = reader.Raw("anchors");
  if (value == nullptr) return;
  if (value->is_string()) {
    if (const AnchorPreset* preset = FindPreset(value->get<std::string>())) {
      min = preset->min;
      max = preset->max;
      return;
    }
  } else if (value->is_array() && (value->size() == 2 || value->size() == 4)) {
    bool numbers = true;
    for (const auto& item : *value) numbers = numbers && item.is_number();
    if (numbers) {
      min = {(*value)[0].get<float>(), (*value)[1].get<float>()};
      max = value->size() == 4 ? glm::vec2((*value)[2].get<float>(), (*value)[3].get<float>()) : min;
      return;
    }
  }
  reader.Fail("anchors",
              "a preset (top-left, top, top-right, left, center, right, bottom-left, bottom, bottom-right, stretch, "
              "top-stretch, middle-stretch, bottom-stretch, left-stretch, center-stretch, right-stretch), [x, y] or "
              "[minX, minY, maxX, maxY]");
}

void ReadPivot(UiFields& reader, glm::vec2& pivot) {
  const nlohmann::json* value = reader.Raw("pivot");
  if (value == nullptr) return;
  if (value->is_string()) {
    const AnchorPreset* preset = FindPreset(value->get<std::string>());
    if (preset != nullptr && preset->min == preset->max) {
      pivot = preset->min;
      return;
    }
    reader.Fail("pivot", "[x, y] or a point name such as \"center\" or \"top-left\"");
  }
  reader.Read("pivot", pivot);
}

}  // namespace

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

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  const glm::vec3& p = transform().LocalPosition();
  transform().SetLocalPosition({value.x, value.y, p.z});
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }

glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (glm::vec2(1) - pivot_); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
  const glm::vec2 change = value - OffsetMin();
  sizeDelta_ -= change;
  SetAnchoredPosition(AnchoredPosition() + change * (glm::vec2(1) - pivot_));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  const glm::vec2 change = value - OffsetMax();
  sizeDelta_ += change;
  SetAnchoredPosition(AnchoredPosition() + change * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const RectTransform* parent = ParentRect();
  const float parentSize = parent != nullptr ? parent->Size()[i] : 0.0f;
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
}

RectTransform* RectTransform::ParentRect() const {
  for (Transform* at = transform().Parent(); at != nullptr; at = at->Parent()) {
    if (auto* rect = at->gameObject().GetComponent<RectTransform>()) return rect;
  }
  return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
  const RectTransform* top = this;
  while (const RectTransform* parent = top->ParentRect()) top = parent;
  return top->GetComponent<Canvas>();
}

Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
  const glm::vec2 size = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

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
  if (std::abs(angle) > 1e-4f && std::abs(angle - 360.0f) > 1e-4f) local = local * Affine2D::Rotation(angle);
  const glm::vec3& scale = transform().LocalScale();
  const glm::vec2 s = glm::vec2(scale.x, scale.y) * displayScale_;
  if (s != glm::vec2(1)) local = local * Affine2D::Scaling(s);
  return local;
}

Affine2D RectTransform::LocalToCanvas() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) {
    if (GetComponent<Canvas>() != nullptr) return Affine2D::Translation(-LocalRect().Min());
    return Affine2D::Translation(AnchoredPosition());
  }
  return parent->LocalToCanvas() * LocalPlacementIn(parent->LocalRect());
}

Affine2D RectTransform::LocalToScreen() const {
  const Canvas* canvas = GetCanvas();
  const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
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

void RectTransform::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  ReadAnchors(reader, anchorMin_, anchorMax_);
  reader.Read("anchorMin", anchorMin_);
  reader.Read("anchorMax", anchorMax_);
  ReadPivot(reader, pivot_);
  reader.Read("sizeDelta", sizeDelta_);
  reader.Read("size", sizeDelta_);
  glm::vec2 position = AnchoredPosition();
  reader.Read("position", position);
  SetAnchoredPosition(position);
  if (const nlohmann::json* margins = reader.Raw("margins")) {
    if (!margins->is_array() || margins->size() != 4) reader.Fail("margins", "[left, top, right, bottom]");
    float m[4];
    for (int i = 0; i < 4; ++i) {
      if (!(*margins)[i].is_number()) reader.Fail("margins", "[left, top, right, bottom]");
      m[i] = (*margins)[i].get<float>();
    }
    SetOffsetMin({m[0], m[1]});
    SetOffsetMax({-m[2], -m[3]});
  }
  if (reader.Has("offsetMin")) {
    glm::vec2 value{0};
    reader.Read("offsetMin", value);
    SetOffsetMin(value);
  }
  if (reader.Has("offsetMax")) {
    glm::vec2 value{0};
    reader.Read("offsetMax", value);
    SetOffsetMax(value);
  }
  reader.Finish();
}

void RectTransform::WriteFields(nlohmann::json& fields) const {
  fields["anchorMin"] = {anchorMin_.x, anchorMin_.y};
  fields["anchorMax"] = {anchorMax_.x, anchorMax_.y};
  fields["pivot"] = {pivot_.x, pivot_.y};
  fields["sizeDelta"] = {sizeDelta_.x, sizeDelta_.y};
}

}  // namespace mg
