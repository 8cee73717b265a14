#include "platform/world/WorldText.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <nlohmann/json.hpp>

#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldView.h"

namespace mg {
namespace {

// Glyphs are cached per whole pixel size; below this a label is unreadable anyway.
constexpr float kMinPixelSize = 3;
constexpr float kMaxPixelSize = 240;

}  // namespace

void WorldText::SetText(std::string text) { text_ = std::move(text); }
void WorldText::SetTextColor(Color color) { color_ = color; }
void WorldText::SetFontSize(float size) { fontSize_ = std::max(0.0f, size); }
void WorldText::SetFont(WorldFont font) { font_ = font; }
void WorldText::SetAlign(TextAlign align) { align_ = align; }
void WorldText::SetVerticalAlign(TextVerticalAlign align) { verticalAlign_ = align; }
void WorldText::SetFacing(TextFacing facing) { facing_ = facing; }
void WorldText::SetTwoSided(bool twoSided) { twoSided_ = twoSided; }
void WorldText::SetOutlineColor(Color color) { outlineColor_ = color; }
void WorldText::SetOutlineWidth(float width) { outlineWidth_ = std::max(0.0f, width); }

bool WorldText::Prepare(const WorldView& view, float& depth) {
  if (text_.empty() || color_.a <= 0 || fontSize_ <= 0) return false;
  // One walk up the hierarchy gives the anchor and the label's axes (with their scale).
  const glm::mat4 world = transform().LocalToWorldMatrix();
  const glm::vec3 anchor(world[3]);
  glm::vec3 right, up;
  float scale = fontSize_;
  if (facing_ == TextFacing::Camera) {
    right = view.Right();
    up = view.Up();
    scale *= std::max(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])));
  } else {
    right = glm::vec3(world[0]);
    up = glm::vec3(world[1]);
    // Read from the object's -z side; from behind, a two-sided label turns to read the right way.
    if (!view.Faces(anchor, -glm::vec3(world[2]))) {
      if (!twoSided_) return false;
      right = -right;
    }
  }
  if (!std::isfinite(anchor.x + anchor.y + anchor.z)) return false;
  const float reach = scale * std::max(1.0f, float(text_.size())) * 0.6f;
  if (!view.MayShow(anchor, reach)) return false;
  const glm::vec3 a = view.Project(anchor);
  if (a.z <= view.NearPlane()) return false;
  depth = a.z;
  // The label's pixels map to the screen through the projection around its anchor.
  const glm::vec3 b = view.Project(anchor + right * scale);
  const glm::vec3 c = view.Project(anchor - up * scale);
  const glm::vec2 ex = glm::vec2(b) - glm::vec2(a), ey = glm::vec2(c) - glm::vec2(a);
  // Rasterised at the larger of the two spans, so glyphs are only ever scaled down.
  const float shown = std::max(glm::length(ex), glm::length(ey));
  if (!(shown >= kMinPixelSize)) return false;
  pixelSize_ = std::round(std::min(shown, kMaxPixelSize));
  const glm::vec2 ux = ex / pixelSize_, uy = ey / pixelSize_;
  toScreen_ = Affine2D{ux.x, ux.y, uy.x, uy.y, a.x, a.y};
  return true;
}

void WorldText::Submit(Renderer& renderer, const WorldView&) {
  const float opacity = Opacity();
  if (opacity <= 0) return;
  TextStyle style;
  style.font = font_ == WorldFont::Bold ? BoldFont : RegularFont;
  style.size = pixelSize_;
  style.align = align_;
  style.verticalAlign = verticalAlign_;
  renderer.SetBlendMode(BlendMode::Alpha);
  if (opacity < 1) renderer.PushOpacity(opacity);
  // A label seen square on (a damage number facing the camera) is drawn as plain screen text:
  // whole-pixel glyphs, sharper and cheaper than scaled ones.
  const Affine2D& m = toScreen_;
  const bool square = std::abs(m.a - 1) < 0.03f && std::abs(m.d - 1) < 0.03f && std::abs(m.b) < 0.03f &&
                      std::abs(m.c) < 0.03f;
  const glm::vec2 origin = square ? glm::vec2(m.tx, m.ty) : glm::vec2(0, 0);
  if (!square) renderer.PushTransform(toScreen_);
  style.color = color_;
  if (outlineColor_.a > 0 && outlineWidth_ > 0) {
    const float w = std::max(1.0f, outlineWidth_ * pixelSize_);
    // Four diagonal copies read as an outline at these widths at half the cost of eight.
    static constexpr glm::vec2 kAround[4] = {{0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    glm::vec2 offsets[4];
    for (int i = 0; i < 4; ++i) offsets[i] = kAround[i] * w;
    renderer.DrawOutlinedText(text_, origin, style, outlineColor_, offsets);
  } else {
    renderer.DrawText(text_, origin, style);
  }
  if (!square) renderer.PopTransform();
  if (opacity < 1) renderer.PopOpacity();
}

void WorldText::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void WorldText::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
