#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"

namespace mg {

namespace {

constexpr float kPi = 3.14159265358979f;

// Enough segments that a curve looks round at its size, without wasting triangles on small dots.
int ArcSegments(float radius, float sweepDegrees) {
  int full = std::clamp(int(radius * 0.5f) + 10, 12, 72);
  return std::max(1, int(std::ceil(full * std::abs(sweepDegrees) / 360.0f)));
}

void AppendArc(std::vector<glm::vec2>& out, glm::vec2 center, glm::vec2 radii, float startDeg, float sweepDeg,
               int segments) {
  float a0 = glm::radians(startDeg), step = glm::radians(sweepDeg) / float(segments);
  for (int i = 0; i <= segments; ++i) {
    float a = a0 + step * float(i);
    out.push_back(center + glm::vec2(std::cos(a) * radii.x, std::sin(a) * radii.y));
  }
}

void RoundedContour(std::vector<glm::vec2>& out, const Rect& r, float radius, int segments) {
  out.clear();
  glm::vec2 rr{radius, radius};
  AppendArc(out, {r.x + radius, r.y + radius}, rr, 180, 90, std::max(segments, 1));
  AppendArc(out, {r.xMax() - radius, r.y + radius}, rr, 270, 90, std::max(segments, 1));
  AppendArc(out, {r.xMax() - radius, r.yMax() - radius}, rr, 0, 90, std::max(segments, 1));
  AppendArc(out, {r.x + radius, r.yMax() - radius}, rr, 90, 90, std::max(segments, 1));
}

}  // namespace

Renderer::Renderer(std::shared_ptr<IFontMetrics> fonts) : fonts_(std::move(fonts)) {
  if (!fonts_) throw std::invalid_argument("a renderer needs fonts to measure text with");
  transforms_.push_back({});
  opacities_.push_back(1);
}

Renderer::~Renderer() = default;

// --- Frame -------------------------------------------------------------------------

void Renderer::BeginFrame() {
  size_ = BackendBeginFrame();
  // What the target shows stays in shown_; this frame records into the other list's storage.
  if (listShown_) std::swap(list_, shown_);
  listShown_ = false;
  list_.Reset();
  list_.clearColor = colors::Black;
  layer_ = 0;
  blend_ = BlendMode::Alpha;
  clipStack_.clear();
  transforms_.assign(1, Affine2D{});
  opacities_.assign(1, 1.0f);
  nextOrder_ = 0;
}

void Renderer::Clear(Color color) { list_.clearColor = color; }

void Renderer::EndFrame() {
  list_.Sort();
  stats_ = {};
  stats_.commands = int(list_.commands.size());
  stats_.vertices = int(list_.vertices.size());
  stats_.indices = int(list_.indices.size());
  stats_.glyphs = int(list_.glyphs.size());
  if (!redraw_ && size_ == shownSize_ && list_.SameAs(shown_)) {
    stats_.skipped = true;
    ++framesSkipped_;
    return;
  }
  stats_.batches = BackendEndFrame(list_);
  redraw_ = false;
  listShown_ = true;
  shownSize_ = size_;
  ++framesDrawn_;
}

// --- State -------------------------------------------------------------------------

void Renderer::PushClip(const Rect& rect) {
  const Affine2D& t = transforms_.back();
  glm::vec2 p[4] = {t.Apply(rect.Min()), t.Apply({rect.xMax(), rect.y}), t.Apply(rect.Max()),
                    t.Apply({rect.x, rect.yMax()})};
  glm::vec2 lo = p[0], hi = p[0];
  for (const glm::vec2& q : p) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  Rect clip = Rect::FromMinMax(lo, hi).Intersect(CurrentClip());
  list_.clips.push_back(clip);
  clipStack_.push_back(int(list_.clips.size()) - 1);
}

void Renderer::PopClip() {
  if (clipStack_.empty()) {
    LogError("PopClip without a matching PushClip");
    return;
  }
  clipStack_.pop_back();
}

Rect Renderer::CurrentClip() const {
  if (clipStack_.empty()) return {0, 0, float(size_.x), float(size_.y)};
  return list_.clips[clipStack_.back()];
}

void Renderer::PushTransform(const Affine2D& transform) { transforms_.push_back(transforms_.back() * transform); }

void Renderer::PopTransform() {
  if (transforms_.size() <= 1) {
    LogError("PopTransform without a matching PushTransform");
    return;
  }
  transforms_.pop_back();
}

void Renderer::PushOpacity(float opacity) { opacities_.push_back(opacities_.back() * std::clamp(opacity, 0.0f, 1.0f)); }

void Renderer::PopOpacity() {
  if (opacities_.size() <= 1) {
    LogError("PopOpacity without a matching PushOpacity");
    return;
  }
  opacities_.pop_back();
}

// --- Recording helpers -------------------------------------------------------------

bool Renderer::Culled() const {
  if (!clipStack_.empty() && list_.clips[clipStack_.back()].IsEmpty()) return true;
  return opacities_.back() <= 0 && blend_ != BlendMode::None;
}

Color32 Renderer::Shade(Color color) const {
  color.a *= opacities_.back();
  return color.ToColor32();
}

DrawCommand& Renderer::Geometry(ImageId image) {
  int clip = clipStack_.empty() ? -1 : clipStack_.back();
  if (!list_.commands.empty()) {
    DrawCommand& last = list_.commands.back();
    if (last.kind == DrawKind::Geometry && last.layer == layer_ && last.clip == clip && last.blend == blend_ &&
        last.image == image)
      return last;
  }
  DrawCommand cmd;
  cmd.layer = layer_;
  cmd.order = nextOrder_++;
  cmd.kind = DrawKind::Geometry;
  cmd.blend = blend_;
  cmd.clip = clip;
  cmd.image = image;
  cmd.firstVertex = uint32_t(list_.vertices.size());
  cmd.firstIndex = uint32_t(list_.indices.size());
  list_.commands.push_back(cmd);
  return list_.commands.back();
}

void Renderer::AddVertex(DrawCommand& cmd, glm::vec2 p, Color32 c, glm::vec2 uv) {
  const Affine2D& t = transforms_.back();
  list_.vertices.push_back({transforms_.size() == 1 ? p : t.Apply(p), c, uv});
  ++cmd.vertexCount;
}

void Renderer::AddTriangle(DrawCommand& cmd, int i0, int i1, int i2) {
  list_.indices.push_back(i0);
  list_.indices.push_back(i1);
  list_.indices.push_back(i2);
  cmd.indexCount += 3;
}

void Renderer::FillFan(glm::vec2 center, std::span<const glm::vec2> rim, Color color, bool closed) {
  if (rim.size() < 2 || Culled()) return;
  Color32 c = Shade(color);
  DrawCommand& cmd = Geometry(0);
  int base = int(cmd.vertexCount);
  AddVertex(cmd, center, c);
  for (glm::vec2 p : rim) AddVertex(cmd, p, c);
  int n = int(rim.size());
  for (int i = 0; i + 1 < n; ++i) AddTriangle(cmd, base, base + 1 + i, base + 2 + i);
  if (closed) AddTriangle(cmd, base, base + n, base + 1);
}

void Renderer::FillStrip(std::span<const glm::vec2> outer, std::span<const glm::vec2> inner, Color color,
                         bool closed) {
  size_t n = std::min(outer.size(), inner.size());
  if (n < 2 || Culled()) return;
  Color32 c = Shade(color);
  DrawCommand& cmd = Geometry(0);
  int base = int(cmd.vertexCount);
  for (size_t i = 0; i < n; ++i) {
    AddVertex(cmd, outer[i], c);
    AddVertex(cmd, inner[i], c);
  }
  int count = int(n);
  for (int i = 0; i + 1 < count + (closed ? 1 : 0); ++i) {
    int a = base + 2 * i, b = base + 2 * ((i + 1) % count);
    AddTriangle(cmd, a, b, a + 1);
    AddTriangle(cmd, a + 1, b, b + 1);
  }
}

// --- Shapes ------------------------------------------------------------------------

void Renderer::FillRect(const Rect& rect, Color color) {
  if (rect.IsEmpty() || Culled()) return;
  Color32 c = Shade(color);
  DrawCommand& cmd = Geometry(0);
  int base = int(cmd.vertexCount);
  AddVertex(cmd, rect.Min(), c);
  AddVertex(cmd, {rect.xMax(), rect.y}, c);
  AddVertex(cmd, rect.Max(), c);
  AddVertex(cmd, {rect.x, rect.yMax()}, c);
  AddTriangle(cmd, base, base + 1, base + 2);
  AddTriangle(cmd, base, base + 2, base + 3);
}

void Renderer::DrawRect(const Rect& rect, float thickness, Color color) {
  DrawRoundedRect(rect, 0, thickness, color);
}

void Renderer::FillRoundedRect(const Rect& rect, float radius, Color color) {
  float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  if (r < 0.5f) return FillRect(rect, color);
  if (rect.IsEmpty() || Culled()) return;
  RoundedContour(scratchA_, rect, r, ArcSegments(r, 90));
  FillFan(rect.Center(), scratchA_, color, true);
}

void Renderer::DrawRoundedRect(const Rect& rect, float radius, float thickness, Color color) {
  if (rect.IsEmpty() || thickness <= 0 || Culled()) return;
  float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  if (thickness * 2 >= std::min(rect.width, rect.height)) return FillRoundedRect(rect, r, color);
  int segments = r > 0 ? ArcSegments(r, 90) : 1;
  Rect inner{rect.x + thickness, rect.y + thickness, rect.width - 2 * thickness, rect.height - 2 * thickness};
  RoundedContour(scratchA_, rect, r, segments);
  RoundedContour(scratchB_, inner, std::max(0.0f, r - thickness), segments);
  FillStrip(scratchA_, scratchB_, color, true);
}

void Renderer::FillEllipse(glm::vec2 center, glm::vec2 radii, Color color) {
  if (radii.x <= 0 || radii.y <= 0 || Culled()) return;
  int n = ArcSegments(std::max(radii.x, radii.y), 360);
  scratchA_.clear();
  AppendArc(scratchA_, center, radii, 0, 360, n);
  scratchA_.pop_back();  // the last point repeats the first
  FillFan(center, scratchA_, color, true);
}

void Renderer::DrawEllipse(glm::vec2 center, glm::vec2 radii, float thickness, Color color) {
  if (radii.x <= 0 || radii.y <= 0 || thickness <= 0 || Culled()) return;
  if (thickness >= std::min(radii.x, radii.y)) return FillEllipse(center, radii, color);
  int n = ArcSegments(std::max(radii.x, radii.y), 360);
  scratchA_.clear();
  scratchB_.clear();
  AppendArc(scratchA_, center, radii, 0, 360, n);
  AppendArc(scratchB_, center, radii - glm::vec2(thickness), 0, 360, n);
  scratchA_.pop_back();
  scratchB_.pop_back();
  FillStrip(scratchA_, scratchB_, color, true);
}

void Renderer::DrawLine(glm::vec2 from, glm::vec2 to, float thickness, Color color) {
  glm::vec2 d = to - from;
  float length = glm::length(d);
  if (length < 1e-6f || thickness <= 0 || Culled()) return;
  glm::vec2 n = glm::vec2(-d.y, d.x) / length * (thickness * 0.5f);
  Color32 c = Shade(color);
  DrawCommand& cmd = Geometry(0);
  int base = int(cmd.vertexCount);
  AddVertex(cmd, from + n, c);
  AddVertex(cmd, to + n, c);
  AddVertex(cmd, to - n, c);
  AddVertex(cmd, from - n, c);
  AddTriangle(cmd, base, base + 1, base + 2);
  AddTriangle(cmd, base, base + 2, base + 3);
}

void Renderer::DrawPolyline(std::span<const glm::vec2> points, float thickness, Color color, bool closed) {
  for (size_t i = 0; i + 1 < points.size(); ++i) DrawLine(points[i], points[i + 1], thickness, color);
  if (closed && points.size() > 2) DrawLine(points.back(), points.front(), thickness, color);
}

void Renderer::FillPolygon(std::span<const glm::vec2> points, Color color) {
  if (points.size() < 3 || Culled()) return;
  Color32 c = Shade(color);
  DrawCommand& cmd = Geometry(0);
  int base = int(cmd.vertexCount);
  for (glm::vec2 p : points) AddVertex(cmd, p, c);
  for (int i = 1; i + 1 < int(points.size()); ++i) AddTriangle(cmd, base, base + i, base + i + 1);
}

void Renderer::FillPolygon(std::span<const glm::vec2> points, std::span<const Color> colors) {
  if (points.size() < 3 || colors.size() < points.size() || Culled()) return;
  DrawCommand& cmd = Geometry(0);
  int base = int(cmd.vertexCount);
  for (size_t i = 0; i < points.size(); ++i) AddVertex(cmd, points[i], Shade(colors[i]));
  for (int i = 1; i + 1 < int(points.size()); ++i) AddTriangle(cmd, base, base + i, base + i + 1);
}

void Renderer::FillQuad(const std::array<glm::vec2, 4>& corners, const std::array<Color, 4>& colors, ImageId image) {
  if (Culled()) return;
  static constexpr glm::vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  DrawCommand& cmd = Geometry(image);
  int base = int(cmd.vertexCount);
  for (int i = 0; i < 4; ++i) AddVertex(cmd, corners[i], Shade(colors[i]), kUv[i]);
  AddTriangle(cmd, base, base + 1, base + 2);
  AddTriangle(cmd, base, base + 2, base + 3);
}

bool Renderer::FillWorldQuad(const Camera& camera, const std::array<glm::vec3, 4>& corners, Color color) {
  std::array<glm::vec2, 4> screen;
  for (int i = 0; i < 4; ++i) {
    glm::vec3 p = camera.WorldToScreenPoint(corners[i]);
    if (p.z <= camera.nearClipPlane) return false;
    screen[i] = {p.x, p.y};
  }
  FillQuad(screen, {color, color, color, color});
  return true;
}

void Renderer::FillSector(glm::vec2 center, float radius, float startAngle, float sweepAngle, Color color) {
  if (radius <= 0 || sweepAngle == 0 || Culled()) return;
  if (std::abs(sweepAngle) >= 360) return FillCircle(center, radius, color);
  scratchA_.clear();
  AppendArc(scratchA_, center, {radius, radius}, startAngle, sweepAngle, ArcSegments(radius, sweepAngle));
  FillFan(center, scratchA_, color, false);
}

void Renderer::FillRing(glm::vec2 center, float innerRadius, float outerRadius, float startAngle, float sweepAngle,
                        Color color) {
  innerRadius = std::max(0.0f, innerRadius);
  if (outerRadius <= innerRadius || sweepAngle == 0 || Culled()) return;
  bool full = std::abs(sweepAngle) >= 360;
  float sweep = full ? 360 : sweepAngle;
  int n = ArcSegments(outerRadius, sweep);
  scratchA_.clear();
  scratchB_.clear();
  AppendArc(scratchA_, center, {outerRadius, outerRadius}, startAngle, sweep, n);
  AppendArc(scratchB_, center, {innerRadius, innerRadius}, startAngle, sweep, n);
  if (full) {
    scratchA_.pop_back();
    scratchB_.pop_back();
  }
  FillStrip(scratchA_, scratchB_, color, full);
}

void Renderer::FillRadial(const Rect& rect, float fillAmount, float startAngle, bool clockwise, Color color,
                          ImageId image) {
  fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fillAmount <= 0 || rect.IsEmpty() || Culled()) return;
  if (fillAmount >= 1) {
    if (image) return DrawImage(image, rect, color);
    return FillRect(rect, color);
  }
  glm::vec2 c = rect.Center();
  float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
  auto boundary = [&](float deg) {
    float a = glm::radians(deg);
    glm::vec2 d{std::cos(a), std::sin(a)};
    float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
  };
  // Walk the sweep as if clockwise; an anticlockwise sweep is the mirror image of one.
  float sweep = fillAmount * 360.0f;
  float sign = clockwise ? 1.0f : -1.0f;
  float cornerAngle = glm::degrees(std::atan2(hh, hw));
  float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
  float offsets[6];
  int count = 0;
  offsets[count++] = 0;
  float found[4];
  int nFound = 0;
  for (float corner : corners) {
    float rel = std::fmod((corner - startAngle) * sign, 360.0f);
    if (rel < 0) rel += 360;
    if (rel > 1e-4f && rel < sweep) found[nFound++] = rel;
  }
  for (int i = 1; i < nFound; ++i)  // at most four: an insertion sort
    for (int j = i; j > 0 && found[j] < found[j - 1]; --j) std::swap(found[j], found[j - 1]);
  for (int i = 0; i < nFound; ++i) offsets[count++] = found[i];
  offsets[count++] = sweep;

  DrawCommand& cmd = Geometry(image);
  int base = int(cmd.vertexCount);
  auto uvOf = [&](glm::vec2 p) { return glm::vec2((p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height); };
  Color32 shade = Shade(color);
  AddVertex(cmd, c, shade, uvOf(c));
  for (int i = 0; i < count; ++i) {
    glm::vec2 p = boundary(startAngle + sign * offsets[i]);
    AddVertex(cmd, p, shade, uvOf(p));
  }
  for (int i = 0; i + 1 < count; ++i) AddTriangle(cmd, base, base + 1 + i, base + 2 + i);
}

void Renderer::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, ImageId image) {
  if (vertices.empty() || indices.size() < 3 || Culled()) return;
  DrawCommand& cmd = Geometry(image);
  int base = int(cmd.vertexCount);
  float opacity = opacities_.back();
  if (opacity == 1 && transforms_.size() == 1) {
    // Nothing to fade or move (a world mesh's kept screen geometry): copied in one go.
    list_.vertices.insert(list_.vertices.end(), vertices.begin(), vertices.end());
    cmd.vertexCount += uint32_t(vertices.size());
  } else {
    for (const Vertex& v : vertices) {
      Color32 c = v.color;
      c.a = uint8_t(std::lround(c.a * opacity));
      AddVertex(cmd, v.position, c, v.uv);
    }
  }
  const int n = int(vertices.size());
  const size_t whole = indices.size() - indices.size() % 3;
  const bool valid = std::all_of(indices.begin(), indices.begin() + ptrdiff_t(whole), [n](int i) { return i >= 0 && i < n; });
  if (valid) {
    const size_t first = list_.indices.size();
    list_.indices.resize(first + whole);
    for (size_t i = 0; i < whole; ++i) list_.indices[first + i] = base + indices[i];
    cmd.indexCount += uint32_t(whole);
    return;
  }
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
    if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;  // a bad index is not drawn
    AddTriangle(cmd, base + i0, base + i1, base + i2);
  }
}

// --- Images ------------------------------------------------------------------------

ImageId Renderer::LoadImage(const std::string& path) {
  for (size_t i = 0; i < images_.size(); ++i)
    if (images_[i].path == path) return ImageId(i + 1);
  ImageId id = ImageId(images_.size() + 1);
  glm::ivec2 size{0};
  if (!BackendLoadImage(id, path, size)) return 0;
  images_.push_back({path, size});
  return id;
}

glm::ivec2 Renderer::ImageSize(ImageId image) const {
  if (image <= 0 || size_t(image) > images_.size()) return {0, 0};
  return images_[image - 1].size;
}

void Renderer::DrawImage(ImageId image, const Rect& dst, Color tint, const Rect& uv) {
  if (dst.IsEmpty() || Culled()) return;
  Color32 c = Shade(tint);
  DrawCommand& cmd = Geometry(image);
  int base = int(cmd.vertexCount);
  AddVertex(cmd, dst.Min(), c, uv.Min());
  AddVertex(cmd, {dst.xMax(), dst.y}, c, {uv.xMax(), uv.y});
  AddVertex(cmd, dst.Max(), c, uv.Max());
  AddVertex(cmd, {dst.x, dst.yMax()}, c, {uv.x, uv.yMax()});
  AddTriangle(cmd, base, base + 1, base + 2);
  AddTriangle(cmd, base, base + 2, base + 3);
}

// --- Text --------------------------------------------------------------------------

FontId Renderer::RegisterFont(std::string_view name, const std::string& path) { return fonts_->Register(name, path); }

FontId Renderer::FindFont(std::string_view name) const { return fonts_->Find(name); }

bool Renderer::IsFontLoaded(FontId font) const { return fonts_->IsLoaded(font); }

TextMetrics Renderer::MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) const {
  IGlyphMetrics& metrics = fonts_->Metrics(style.font, IFontMetrics::ClampSize(style.size));
  LayoutText(text, metrics, wrapWidth, layout_);
  TextMetrics m;
  m.lines = int(layout_.lines.size());
  m.lineHeight = metrics.LineSkip() * style.lineSpacing;
  m.width = layout_.width;
  m.height = m.lineHeight * float(m.lines);
  return m;
}

float Renderer::BestFitSize(std::string_view text, const Rect& box, const TextStyle& style, float minSize,
                            float maxSize) const {
  int lo = IFontMetrics::ClampSize(std::ceil(minSize)), hi = IFontMetrics::ClampSize(std::floor(maxSize));
  if (hi < lo) return float(lo);
  TextStyle probe = style;
  auto fits = [&](int size) {
    probe.size = float(size);
    TextMetrics m = MeasureText(text, probe, style.wrap ? box.width : 0);
    return m.width <= box.width + 0.01f && m.height <= box.height + 0.01f;
  };
  if (!fits(lo)) return float(lo);
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return float(lo);
}

void Renderer::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
  LayoutAndRecord(text, box, style, false);
}

void Renderer::DrawText(std::string_view text, glm::vec2 anchor, const TextStyle& style) {
  LayoutAndRecord(text, {anchor.x, anchor.y, 0, 0}, style, true);
}

void Renderer::DrawOutlinedText(std::string_view text, glm::vec2 anchor, const TextStyle& style, Color outlineColor,
                                std::span<const glm::vec2> offsets) {
  LayoutAndRecord(text, {anchor.x, anchor.y, 0, 0}, style, true, outlineColor, offsets);
}

void Renderer::LayoutAndRecord(std::string_view text, const Rect& box, const TextStyle& style, bool anchorOnly,
                               Color outlineColor, std::span<const glm::vec2> outlineOffsets) {
  if (text.empty() || Culled()) return;
  int pixelSize = IFontMetrics::ClampSize(style.size);
  IGlyphMetrics& metrics = fonts_->Metrics(style.font, pixelSize);
  LayoutText(text, metrics, style.wrap && !anchorOnly ? box.width : 0, layout_);
  if (layout_.lines.empty()) return;

  float lineHeight = metrics.LineSkip() * style.lineSpacing;
  float total = lineHeight * float(layout_.lines.size());
  // Whole-pixel pens keep glyph bitmaps sharp when nothing rotates or scales them.
  bool snap = transforms_.back().IsTranslation();

  TextRecord record;
  record.text.assign(text);
  record.box = box;
  record.font = style.font;
  record.pixelSize = pixelSize;
  record.color = Shade(style.color);
  record.transform = transforms_.back();
  record.firstGlyph = uint32_t(list_.glyphs.size());
  // The outline's copies first (each laid out as the text moved by its offset), then the text.
  const bool outlined = Shade(outlineColor).a > 0 && !outlineOffsets.empty();
  const size_t copies = outlined ? outlineOffsets.size() : 0;
  for (size_t copy = 0; copy <= copies; ++copy) {
    const glm::vec2 shift = copy < copies ? outlineOffsets[copy] : glm::vec2(0);
    float y = box.y + shift.y;
    if (style.verticalAlign == TextVerticalAlign::Middle) y += (box.height - total) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) y += box.height - total;
    for (const LaidLine& line : layout_.lines) {
      float x = box.x + shift.x;
      if (style.align == TextAlign::Center) x += (box.width - line.width) * 0.5f;
      if (style.align == TextAlign::Right) x += box.width - line.width;
      for (uint32_t i = line.first; i < line.first + line.count; ++i) {
        const LaidGlyph& g = layout_.glyphs[i];
        if (g.codepoint <= U' ') continue;
        glm::vec2 pen{x + g.x, y};
        if (snap) pen = glm::round(pen);
        list_.glyphs.push_back({GlyphKey(style.font, pixelSize, g.codepoint), pen});
      }
      y += lineHeight;
    }
    if (copy + 1 == copies) record.outlineGlyphs = uint32_t(list_.glyphs.size()) - record.firstGlyph;
  }
  record.glyphCount = uint32_t(list_.glyphs.size()) - record.firstGlyph;
  if (record.outlineGlyphs > 0) record.outlineColor = Shade(outlineColor);

  DrawCommand cmd;
  cmd.layer = layer_;
  cmd.order = nextOrder_++;
  cmd.kind = DrawKind::Text;
  cmd.blend = blend_;
  cmd.clip = clipStack_.empty() ? -1 : clipStack_.back();
  cmd.text = int(list_.texts.size());
  list_.texts.push_back(std::move(record));
  list_.commands.push_back(cmd);
}

}  // namespace mg
