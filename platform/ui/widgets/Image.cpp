/*
 * Draws a UI image as a rectangle, circle or rounded rectangle, whole or partly filled. Draw
 * combines colour, tint and group alpha, then picks the fill method: none, horizontal and vertical
 * go through DrawShape, the latter two under a clip, while radial fills go straight to the
 * renderer. DrawShape paints the centre, then the outline, and hands most rounded shapes to
 * DrawRounded, which keeps its triangles in one mesh for the fill and another for the outline
 * until their inputs change.
 */
#include "platform/ui/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/render/Renderer.h"
#include "platform/scene/ComponentFields.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {
namespace {

// Degrees on screen (0 along +x, clockwise) of the direction a radial fill starts at.
float RadialStart(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Bottom: return 90;
    case FillOrigin::Left: return 180;
    case FillOrigin::Top: return 270;
  }
  return 270;
}

// Rounded rectangles are made here rather than by Renderer::FillRoundedRect so their triangles can be
// kept; they follow it point for point (the same segment count and arithmetic), so they draw alike.

int ArcSegments(float radius, float sweepDegrees) {
  // Radius 40 gives 30 segments for a full circle, so a 90 degree corner gets ceil(7.5) = 8. The
  // clamp keeps a corner between 3 and 18.
  int full = std::clamp(int(radius * 0.5f) + 10, 12, 72);
  return std::max(1, int(std::ceil(full * std::abs(sweepDegrees) / 360.0f)));
}

// The four corner arcs' offsets from their centres (top-left, top-right, bottom-right, bottom-left
// corner, each segments + 1 points), by radius and segment count: the sines and cosines are worked
// out once per radius.
const std::vector<glm::vec2>& CornerOffsets(float radius, int segments) {
  struct Entry {
    float radius;
    int segments;
    std::vector<glm::vec2> offsets;
  };
  // One cache per thread, so no lock is needed. The returned reference lasts only until a later
  // call adds an entry, which may clear or reallocate the vector; callers must use it up before
  // asking for another radius.
  thread_local std::vector<Entry> cache;
  for (const Entry& entry : cache)
    if (entry.radius == radius && entry.segments == segments) return entry.offsets;
  if (cache.size() >= 64) cache.clear();  // radii animate rarely; a bound keeps a sweep from piling up
  Entry entry{radius, segments, {}};
  entry.offsets.reserve(4 * std::size_t(segments + 1));
  // With y down, 180 points left and 270 up, so the arcs run clockwise on screen from the left end
  // of the top-left corner.
  const float starts[4] = {180, 270, 0, 90};
  for (float startDeg : starts) {
    const float a0 = glm::radians(startDeg), step = glm::radians(90.0f) / float(segments);
    // Both arc ends are included; the straight edges come from joining one corner's last point to
    // the next corner's first.
    for (int i = 0; i <= segments; ++i) {
      const float a = a0 + step * float(i);
      entry.offsets.push_back(glm::vec2(std::cos(a) * radius, std::sin(a) * radius));
    }
  }
  cache.push_back(std::move(entry));
  return cache.back().offsets;
}

void AppendContour(std::vector<Vertex>& out, const Rect& r, float radius, int segments, Color32 color, int stride) {
  const std::vector<glm::vec2>& offsets = CornerOffsets(radius, segments);
  const glm::vec2 centers[4] = {{r.x + radius, r.y + radius},
                                {r.xMax() - radius, r.y + radius},
                                {r.xMax() - radius, r.yMax() - radius},
                                {r.x + radius, r.yMax() - radius}};
  // stride 2 interleaves with a second contour written later (a ring's outer and inner edges).
  std::size_t at = out.size();
  // Makes room for the skipped slots too. With stride 2 the odd slots stay unset until the caller
  // fills them.
  out.resize(out.size() + offsets.size() * std::size_t(stride));
  for (std::size_t corner = 0, k = 0; corner < 4; ++corner)
    for (int i = 0; i <= segments; ++i, ++k, at += std::size_t(stride))
      out[at] = {centers[corner] + offsets[k], color, {0, 0}};
}

}  // namespace

void Image::DrawRounded(Renderer& renderer, RoundedMesh& mesh, const Rect& rect, float radius, float thickness,
                        Color color) {
  const Color32 shade = color.ToColor32();
  // The mesh is rebuilt only when an input differs. The radius is compared as requested, before
  // clamping, and empty vertices mark a mesh never built.
  if (mesh.rect != rect || mesh.radius != radius || mesh.thickness != thickness || !(mesh.color == shade) ||
      mesh.vertices.empty()) {
    mesh.rect = rect;
    mesh.radius = radius;
    mesh.thickness = thickness;
    mesh.color = shade;
    mesh.vertices.clear();
    mesh.indices.clear();
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    // Thickness 0 asks for a fill. A ring 30 thick in a rectangle 50 high has no hole left (60 >=
    // 50), so it is filled as well.
    if (thickness <= 0 || thickness * 2 >= std::min(rect.width, rect.height)) {
      // A fan from the centre (what a thick enough ring becomes as well).
      const int segments = ArcSegments(r, 90);
      mesh.vertices.push_back({rect.Center(), shade, {0, 0}});
      AppendContour(mesh.vertices, rect, r, std::max(segments, 1), shade, 1);
      // Contour points sit at indices 1 to n around the centre at 0. With 8 segments n is 36: the
      // loop makes 35 triangles and the last one closes the fan from point n back to 1.
      const int n = int(mesh.vertices.size()) - 1;
      for (int i = 0; i + 1 < n; ++i) mesh.indices.insert(mesh.indices.end(), {0, 1 + i, 2 + i});
      mesh.indices.insert(mesh.indices.end(), {0, n, 1});
    } else {
      // At radius 0 a corner's points coincide, so one segment is enough.
      const int segments = r > 0 ? ArcSegments(r, 90) : 1;
      const Rect inner{rect.x + thickness, rect.y + thickness, rect.width - 2 * thickness,
                       rect.height - 2 * thickness};
      AppendContour(mesh.vertices, rect, r, segments, shade, 2);
      // The inner edge fills the odd places the outer one left.
      std::vector<Vertex> innerEdge;
      // Uses the outer edge's segment count, not one worked out from the smaller inner radius, so
      // both edges have equally many points and pair up by index.
      AppendContour(innerEdge, inner, std::max(0.0f, r - thickness), segments, shade, 1);
      for (std::size_t i = 0; i < innerEdge.size(); ++i) mesh.vertices[2 * i + 1] = innerEdge[i];
      const int count = int(innerEdge.size());
      for (int i = 0; i < count; ++i) {
        // Outer point i is at 2i and its inner partner at 2i + 1; two triangles join them to the
        // next pair. The modulo closes the ring: with 36 points, i = 35 gives a = 70 and b = 0.
        const int a = 2 * i, b = 2 * ((i + 1) % count);
        mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
      }
    }
  }
  renderer.DrawGeometry(mesh.vertices, mesh.indices);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::DrawShape(UiDrawContext& context, const Rect& rect, ImageId image, Color color) {
  Renderer& r = context.renderer;
  const float radius = cornerRadius_ * context.pixelScale;
  if (fillCenter_ && color.a > 0) {
    // The image is used only by the plain rectangle; circles and rounded rectangles are filled
    // with the colour alone.
    if (image != 0 && shape_ == ImageShape::Rectangle) {
      r.DrawImage(image, rect, color);
    } else if (shape_ == ImageShape::Circle) {
      r.FillEllipse(rect.Center(), rect.Size() * 0.5f, color);
    } else if (shape_ == ImageShape::RoundedRectangle && radius > 0 &&
               std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f) >= 0.5f && !rect.IsEmpty()) {
      DrawRounded(r, fillMesh_, rect, radius, 0, color);
    } else if (shape_ == ImageShape::RoundedRectangle && radius > 0) {
      r.FillRoundedRect(rect, radius, color);
    } else {
      r.FillRect(rect, color);
    }
  }
  if (outlineWidth_ > 0) {
    Color outline = outlineColor_;
    // An outline alpha of 0.8 on an element at 0.5 in a group at 0.5 draws at 0.2. An element at
    // alpha 0 therefore loses its outline too, even when its centre is not filled.
    outline.a *= DrawColor().a * context.alpha;  // fades take the outline along
    if (outline.a <= 0) return;
    const float width = outlineWidth_ * context.pixelScale;
    if (shape_ == ImageShape::Circle) {
      r.DrawEllipse(rect.Center(), rect.Size() * 0.5f, width, outline);
    } else if (shape_ == ImageShape::RoundedRectangle && radius > 0 && !rect.IsEmpty() && width > 0 &&
               (width * 2 < std::min(rect.width, rect.height) ||
                std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f) >= 0.5f)) {
      DrawRounded(r, outlineMesh_, rect, radius, width, outline);
    } else if (shape_ == ImageShape::RoundedRectangle && radius > 0) {
      r.DrawRoundedRect(rect, radius, width, outline);
    } else {
      r.DrawRect(rect, width, outline);
    }
  }
}

void Image::Draw(UiDrawContext& context) {
  Color color = DrawColor();
  color.a *= context.alpha;
  const Rect& rect = context.rect;
  // Image id 0 stands for no image, the result when no sprite is named or the context has no
  // loader.
  const ImageId image = !sprite_.empty() && context.loadImage ? context.loadImage(sprite_) : 0;
  Renderer& r = context.renderer;
  switch (fillMethod_) {
    case FillMethod::None:
      DrawShape(context, rect, image, color);
      return;
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      if (fillAmount_ <= 0) return;
      Rect part = rect;
      if (fillMethod_ == FillMethod::Horizontal) {
        // The shape is drawn at full size and clipped, so its corners and image are not squeezed.
        // At amount 0.25 a 200 wide rectangle shows 50 units, taken from the right edge when the
        // origin is Right.
        part.width = rect.width * fillAmount_;
        if (fillOrigin_ == FillOrigin::Right) part.x = rect.xMax() - part.width;
      } else {
        part.height = rect.height * fillAmount_;
        // Any origin other than Top fills upwards from the bottom edge.
        if (fillOrigin_ != FillOrigin::Top) part.y = rect.yMax() - part.height;
      }
      r.PushClip(part);
      DrawShape(context, rect, image, color);
      r.PopClip();
      return;
    }
    case FillMethod::Radial: {
      if (fillAmount_ <= 0 || color.a <= 0) return;
      const float start = RadialStart(fillOrigin_);
      if (shape_ == ImageShape::Circle && image == 0) {
        const float radius = std::min(rect.width, rect.height) * 0.5f;
        // The sign gives the direction: 0.25 sweeps 90 degrees clockwise or -90 the other way.
        const float sweep = 360.0f * fillAmount_ * (fillClockwise_ ? 1.0f : -1.0f);
        r.FillSector(rect.Center(), radius, start, sweep, color);
      } else {
        r.FillRadial(rect, fillAmount_, start, fillClockwise_, color, image);
      }
      return;
    }
  }
}

bool Image::HitTest(glm::vec2 localPoint) const {
  // Only circles need a test of their own; the cut-off corners of a rounded rectangle still count
  // as hits.
  if (shape_ != ImageShape::Circle) return Graphic::HitTest(localPoint);
  const auto* rt = GetComponent<RectTransform>();
  if (rt == nullptr) return false;
  const Rect rect = rt->LocalRect();
  if (rect.IsEmpty()) return false;
  // Scales the ellipse to a unit circle. In a 200 by 100 rectangle, a point 50 right and 25 down
  // of the centre becomes (0.5, 0.5), and 0.5 <= 1 is a hit; a corner gives 2 and misses. The
  // empty check above prevents a division by zero.
  const glm::vec2 d = (localPoint - rect.Center()) / (rect.Size() * 0.5f);
  return d.x * d.x + d.y * d.y <= 1.0f;
}

void Image::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  // Giving a corner radius alone implies the rounded shape; an explicit shape wins.
  if (fields.contains("cornerRadius") && !fields.contains("shape")) shape_ = ImageShape::RoundedRectangle;
  // Passes the amount just read through the setter's clamp to [0, 1].
  SetFillAmount(fillAmount_);
  // A radial fill starts at the top and a vertical one at the bottom unless the template says otherwise.
  if (!fields.contains("fillOrigin")) {
    if (fillMethod_ == FillMethod::Radial) fillOrigin_ = FillOrigin::Top;
    if (fillMethod_ == FillMethod::Vertical) fillOrigin_ = FillOrigin::Bottom;
  }
}

void Image::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
