#include "platform/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mg {

namespace {

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// (x * y) / 255 rounded, for bytes.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

inline void BlendPixel(uint32_t& dst, uint32_t a, uint32_t r, uint32_t g, uint32_t b, BlendMode mode) {
  if (mode == BlendMode::None) {
    dst = Pack(a, r, g, b);
    return;
  }
  if (a == 0) return;
  uint32_t da = dst >> 24, dr = (dst >> 16) & 0xff, dg = (dst >> 8) & 0xff, db = dst & 0xff;
  if (mode == BlendMode::Additive) {
    dst = Pack(da, std::min(255u, dr + Mul255(r, a)), std::min(255u, dg + Mul255(g, a)), std::min(255u, db + Mul255(b, a)));
    return;
  }
  if (a == 255) {
    dst = Pack(255, r, g, b);
    return;
  }
  uint32_t ia = 255 - a;
  dst = Pack(a + Mul255(da, ia), Mul255(r, a) + Mul255(dr, ia), Mul255(g, a) + Mul255(dg, ia),
             Mul255(b, a) + Mul255(db, ia));
}

// Source-over for one colour along a span: red and blue share one multiply, and the
// source is premultiplied once. Dividing by 256 instead of 255 is within one step.
inline void BlendSpan(uint32_t* begin, uint32_t* end, Color32 c) {
  uint32_t a = c.a, ia = 255 - a;
  uint32_t srb = (Mul255(c.r, a) << 16) | Mul255(c.b, a), sg = Mul255(c.g, a) << 8;
  for (uint32_t* p = begin; p != end; ++p) {
    uint32_t d = *p;
    uint32_t rb = (((d & 0xff00ffu) * ia + 0x00800080u) >> 8) & 0xff00ffu;
    uint32_t g = (((d & 0x00ff00u) * ia + 0x00008000u) >> 8) & 0x00ff00u;
    uint32_t da = a + (((d >> 24) * ia + 128) >> 8);
    *p = (std::min(da, 255u) << 24) | (srb + rb) | (sg + g);
  }
}

inline void FlatSpan(uint32_t* begin, uint32_t* end, Color32 c, BlendMode mode) {
  if (mode == BlendMode::None || (mode == BlendMode::Alpha && c.a == 255)) {
    std::fill(begin, end, Pack(c.a, c.r, c.g, c.b));
  } else if (mode == BlendMode::Alpha) {
    BlendSpan(begin, end, c);
  } else {
    for (uint32_t* p = begin; p != end; ++p) BlendPixel(*p, c.a, c.r, c.g, c.b, mode);
  }
}

// An edge walked from its top end. Shared edges always come top first, so neighbouring
// triangles compute the same crossing to the last bit.
struct Edge {
  float x0 = 0, y0 = 0, slope = 0;
  Edge() = default;
  Edge(const Vertex& top, const Vertex& bottom) : x0(top.position.x), y0(top.position.y) {
    float dy = bottom.position.y - top.position.y;
    slope = dy > 0 ? (bottom.position.x - top.position.x) / dy : 0;
  }
  float At(float y) const { return x0 + (y - y0) * slope; }
};

// The first pixel whose centre lies at or past `edge`: ceil(edge - 0.5) to an int, without
// the library's ceil, which this build's instruction set makes a slow sequence and which
// runs twice a row. The same integer as int(std::ceil(...)) for every finite value an int holds.
inline int FirstPixelFrom(float edge) {
  const float v = edge - 0.5f;
  const int t = int(v);  // toward zero
  return t + int(float(t) < v);
}

inline bool Above(const Vertex& p, const Vertex& q) {
  return p.position.y < q.position.y || (p.position.y == q.position.y && p.position.x < q.position.x);
}

// Twice the signed area of a triangle, its points taken top, middle, bottom, as the fill tests it.
inline float SortedArea(const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vertex* v[3] = {&a, &b, &c};
  if (Above(*v[1], *v[0])) std::swap(v[0], v[1]);
  if (Above(*v[2], *v[1])) std::swap(v[1], v[2]);
  if (Above(*v[1], *v[0])) std::swap(v[0], v[1]);
  const glm::vec2 p0 = v[0]->position, p1 = v[1]->position, p2 = v[2]->position;
  return (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
}

inline uint8_t ClampByte(float v) { return uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// The nearest texel as ARGB; a coverage texture gives its coverage as alpha (white).
inline uint32_t Texel(const SoftwareTexture& texture, float u, float v) {
  const int tx = std::clamp(int(u * float(texture.width)), 0, texture.width - 1);
  const int ty = std::clamp(int(v * float(texture.height)), 0, texture.height - 1);
  const size_t at = size_t(ty) * size_t(texture.width) + size_t(tx);
  return texture.alpha.empty() ? texture.argb[at] : (uint32_t(texture.alpha[at]) << 24) | 0xffffffu;
}

// A textured row in one colour, the blend mode fixed for the loop.
template <BlendMode kMode>
void TexturedSpan(uint32_t* row, int x0, int x1, float u, float v, float du, float dv, const SoftwareTexture& texture,
                  Color32 c) {
  if (!texture.alpha.empty()) {
    if (dv == 0) {
      // Upright (a glyph at a fraction of a pixel): the row reads one texture row.
      const int ty = std::clamp(int(v * float(texture.height)), 0, texture.height - 1);
      const uint8_t* coverages = texture.alpha.data() + size_t(ty) * size_t(texture.width);
      const float width = float(texture.width);
      for (int x = x0; x < x1; ++x, u += du) {
        const uint32_t coverage = coverages[std::clamp(int(u * width), 0, texture.width - 1)];
        if (coverage == 0 && kMode != BlendMode::None) continue;
        BlendPixel(row[x], Mul255(c.a, coverage), c.r, c.g, c.b, kMode);
      }
      return;
    }
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
      const int tx = std::clamp(int(u * float(texture.width)), 0, texture.width - 1);
      const int ty = std::clamp(int(v * float(texture.height)), 0, texture.height - 1);
      const uint32_t coverage = texture.alpha[size_t(ty) * size_t(texture.width) + size_t(tx)];
      if (coverage == 0 && kMode != BlendMode::None) continue;
      BlendPixel(row[x], Mul255(c.a, coverage), c.r, c.g, c.b, kMode);
    }
    return;
  }
  if (kMode == BlendMode::Alpha && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {
    // An image drawn as it is (a label put together once): most texels are clear or opaque.
    auto put = [&](int x, uint32_t t) {
      const uint32_t a = t >> 24;
      if (a == 0) return;
      if (a == 255) {
        row[x] = t;
        return;
      }
      BlendPixel(row[x], a, (t >> 16) & 0xff, (t >> 8) & 0xff, t & 0xff, BlendMode::Alpha);
    };
    if (dv == 0) {
      // Upright (a label at a fraction of a pixel): the row reads one texture row.
      const int ty = std::clamp(int(v * float(texture.height)), 0, texture.height - 1);
      const uint32_t* texels = texture.argb.data() + size_t(ty) * size_t(texture.width);
      const float width = float(texture.width);
      for (int x = x0; x < x1; ++x, u += du) put(x, texels[std::clamp(int(u * width), 0, texture.width - 1)]);
      return;
    }
    for (int x = x0; x < x1; ++x, u += du, v += dv) put(x, Texel(texture, u, v));
    return;
  }
  for (int x = x0; x < x1; ++x, u += du, v += dv) {
    const uint32_t t = Texel(texture, u, v);
    BlendPixel(row[x], Mul255(c.a, t >> 24), Mul255(c.r, (t >> 16) & 0xff), Mul255(c.g, (t >> 8) & 0xff),
               Mul255(c.b, t & 0xff), kMode);
  }
}

}  // namespace

bool SoftwareRasterizer::DrawsTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  return std::abs(SortedArea(a, b, c)) > 1e-8f;
}

SoftwareRasterizer::SoftwareRasterizer(uint32_t* pixels, int width, int height, int pitchBytes)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitchBytes) {
  SetClip(nullptr);
}

void SoftwareRasterizer::Clear(Color32 c) {
  uint32_t word = Pack(c.a, c.r, c.g, c.b);
  for (int y = 0; y < height_; ++y) std::fill(Row(y), Row(y) + width_, word);
}

void SoftwareRasterizer::SetClip(const Rect* clip) {
  clipX0_ = 0, clipY0_ = 0, clipX1_ = width_, clipY1_ = height_;
  if (!clip) return;
  clipX0_ = std::clamp(int(std::floor(clip->x)), 0, width_);
  clipY0_ = std::clamp(int(std::floor(clip->y)), 0, height_);
  clipX1_ = std::clamp(int(std::ceil(clip->xMax())), clipX0_, width_);
  clipY1_ = std::clamp(int(std::ceil(clip->yMax())), clipY0_, height_);
}

void SoftwareRasterizer::FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, BlendMode mode,
                                      const SoftwareTexture* texture) {
  const Vertex* v[3] = {&a, &b, &c};
  if (Above(*v[1], *v[0])) std::swap(v[0], v[1]);
  if (Above(*v[2], *v[1])) std::swap(v[1], v[2]);
  if (Above(*v[1], *v[0])) std::swap(v[0], v[1]);
  const Vertex &top = *v[0], &mid = *v[1], &bottom = *v[2];

  glm::vec2 p0 = top.position, p1 = mid.position, p2 = bottom.position;
  float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  if (!(std::abs(area) > 1e-8f)) return;  // as DrawsTriangle

  int yStart = std::max(clipY0_, FirstPixelFrom(p0.y));
  int yEnd = std::min(clipY1_, FirstPixelFrom(p2.y));
  if (yStart >= yEnd) return;

  // Attribute gradients over the plane of the triangle: colour (and uv when textured).
  auto gradient = [&](float a0, float a1, float a2) {
    float dx = ((a1 - a0) * (p2.y - p0.y) - (a2 - a0) * (p1.y - p0.y)) / area;
    float dy = ((a2 - a0) * (p1.x - p0.x) - (a1 - a0) * (p2.x - p0.x)) / area;
    return glm::vec2(dx, dy);
  };
  Color32 c0 = top.color, c1 = mid.color, c2 = bottom.color;
  bool flat = c0 == c1 && c1 == c2;
  glm::vec2 gr{0}, gg{0}, gb{0}, ga{0}, gu{0}, gv{0};
  if (!flat) {
    gr = gradient(c0.r, c1.r, c2.r);
    gg = gradient(c0.g, c1.g, c2.g);
    gb = gradient(c0.b, c1.b, c2.b);
    ga = gradient(c0.a, c1.a, c2.a);
  }
  if (texture) {
    gu = gradient(top.uv.x, mid.uv.x, bottom.uv.x);
    gv = gradient(top.uv.y, mid.uv.y, bottom.uv.y);
  }
  if (flat && !texture && c0.a == 0 && mode != BlendMode::None) return;

  // Three opaque corners give alpha 255 at every pixel (its gradient is zero), which source-over
  // and replace both write as it is.
  const bool opaqueShade = !flat && !texture && mode != BlendMode::Additive && c0.a == 255 && c1.a == 255 && c2.a == 255;
  const Edge longEdge(top, bottom), upper(top, mid), lower(mid, bottom);
  for (int y = yStart; y < yEnd; ++y) {
    float yc = float(y) + 0.5f;
    float xLong = longEdge.At(yc);
    float xShort = yc < p1.y ? upper.At(yc) : lower.At(yc);
    float left = std::min(xLong, xShort), right = std::max(xLong, xShort);
    int x0 = std::max(clipX0_, FirstPixelFrom(left));
    int x1 = std::min(clipX1_, FirstPixelFrom(right));
    if (x0 >= x1) continue;
    uint32_t* row = Row(y);

    if (flat && !texture) {
      FlatSpan(row + x0, row + x1, c0, mode);
      continue;
    }

    float fx = float(x0) + 0.5f - p0.x, fy = yc - p0.y;
    float u = top.uv.x + gu.x * fx + gu.y * fy, w = top.uv.y + gv.x * fx + gv.y * fy;
    if (flat) {
      // One colour (text, most images): the colour terms are the vertex's bytes, so only
      // the texture varies along the row.
      switch (mode) {
        case BlendMode::Alpha: TexturedSpan<BlendMode::Alpha>(row, x0, x1, u, w, gu.x, gv.x, *texture, c0); break;
        case BlendMode::Additive: TexturedSpan<BlendMode::Additive>(row, x0, x1, u, w, gu.x, gv.x, *texture, c0); break;
        case BlendMode::None: TexturedSpan<BlendMode::None>(row, x0, x1, u, w, gu.x, gv.x, *texture, c0); break;
      }
      continue;
    }
    float r = c0.r + gr.x * fx + gr.y * fy, g = c0.g + gg.x * fx + gg.y * fy;
    float bl = c0.b + gb.x * fx + gb.y * fy, al = c0.a + ga.x * fx + ga.y * fy;
    if (opaqueShade) {
      // Shaded but opaque (a lit mesh): every pixel replaces what was there.
      for (int x = x0; x < x1; ++x, r += gr.x, g += gg.x, bl += gb.x)
        row[x] = Pack(255, ClampByte(r), ClampByte(g), ClampByte(bl));
      continue;
    }
    for (int x = x0; x < x1; ++x) {
      uint32_t sr = ClampByte(r), sg = ClampByte(g), sb = ClampByte(bl), sa = ClampByte(al);
      if (texture) {
        const uint32_t t = Texel(*texture, u, w);
        sa = Mul255(sa, t >> 24);
        if (texture->alpha.empty()) {
          sr = Mul255(sr, (t >> 16) & 0xff);
          sg = Mul255(sg, (t >> 8) & 0xff);
          sb = Mul255(sb, t & 0xff);
        }
        u += gu.x;
        w += gv.x;
      }
      BlendPixel(row[x], sa, sr, sg, sb, mode);
      r += gr.x;
      g += gg.x;
      bl += gb.x;
      al += ga.x;
    }
  }
}

bool SoftwareRasterizer::FillConvex(const Vertex* const* points, int count, BlendMode mode) {
  if (count < 3 || count > 64) return false;
  for (int i = 0; i < count; ++i) {
    const glm::vec2 p = points[i]->position;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  }
  // Strictly convex and wound once: every turn the same way, and y turns back exactly twice.
  float turnSign = 0;
  int signs[64], edges = 0;
  for (int i = 0; i < count; ++i) {
    const glm::vec2 a = points[i]->position, b = points[(i + 1) % count]->position, c = points[(i + 2) % count]->position;
    const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (!(turn != 0) || (turnSign != 0 && (turn > 0) != (turnSign > 0))) return false;
    turnSign = turn;
    if (b.y != a.y) signs[edges++] = b.y > a.y ? 1 : -1;
  }
  int yTurns = 0;
  for (int i = 0; i < edges; ++i) yTurns += signs[i] != signs[(i + 1) % edges];
  if (yTurns != 2) return false;
  const Color32 c = points[0]->color;
  if (c.a == 0 && mode != BlendMode::None) return true;

  // The top point (as the triangle fill orders points), then the two chains down from it.
  int top = 0, bottom = 0;
  for (int i = 1; i < count; ++i) {
    if (Above(*points[i], *points[top])) top = i;
    if (Above(*points[bottom], *points[i])) bottom = i;
  }
  int yStart = std::max(clipY0_, FirstPixelFrom(points[top]->position.y));
  int yEnd = std::min(clipY1_, FirstPixelFrom(points[bottom]->position.y));
  if (yStart >= yEnd) return true;
  struct Chain {
    int from, step;
    int at;  // index of the upper point of the current edge
    Edge edge{};
    float edgeEnd = 0;  // the y of the edge's lower end: rows at or past it move on
  };
  Chain chains[2] = {{top, 1, top}, {top, count - 1, top}};
  // The step is 1 or count - 1, so one subtraction wraps it (a remainder a row is a division).
  auto next = [&](int i, int step) { return i + step >= count ? i + step - count : i + step; };
  for (Chain& chain : chains) {
    chain.edge = Edge(*points[chain.at], *points[next(chain.at, chain.step)]);
    chain.edgeEnd = points[next(chain.at, chain.step)]->position.y;
  }
  for (int y = yStart; y < yEnd; ++y) {
    const float yc = float(y) + 0.5f;
    float x[2];
    for (Chain& chain : chains) {
      // Move down the chain to the edge whose rows hold yc (its upper end at or above).
      if (!(yc < chain.edgeEnd)) {
        while (chain.at != bottom && !(yc < points[next(chain.at, chain.step)]->position.y)) chain.at = next(chain.at, chain.step);
        if (chain.at == bottom) return true;  // cannot happen below the bottom row; stay safe
        // An edge is made once, not once a row (its slope costs a division).
        chain.edge = Edge(*points[chain.at], *points[next(chain.at, chain.step)]);
        chain.edgeEnd = points[next(chain.at, chain.step)]->position.y;
      }
      x[&chain - chains] = chain.edge.At(yc);
    }
    const float left = std::min(x[0], x[1]), right = std::max(x[0], x[1]);
    const int x0 = std::max(clipX0_, FirstPixelFrom(left));
    const int x1 = std::min(clipX1_, FirstPixelFrom(right));
    if (x0 >= x1) continue;
    uint32_t* row = Row(y);
    FlatSpan(row + x0, row + x1, c, mode);
  }
  return true;
}

void SoftwareRasterizer::DrawMask(int x, int y, const SoftwareTexture& mask, Color32 color, BlendMode mode) {
  if (mask.alpha.empty()) return;
  int x0 = std::max(clipX0_, x), x1 = std::min(clipX1_, x + mask.width);
  int y0 = std::max(clipY0_, y), y1 = std::min(clipY1_, y + mask.height);
  for (int py = y0; py < y1; ++py) {
    uint32_t* row = Row(py);
    const uint8_t* coverage = mask.alpha.data() + size_t(py - y) * size_t(mask.width) - size_t(x);
    for (int px = x0; px < x1; ++px) {
      uint32_t a = Mul255(color.a, coverage[px]);
      if (a || mode == BlendMode::None) BlendPixel(row[px], a, color.r, color.g, color.b, mode);
    }
  }
}

void SoftwareRasterizer::DrawImage(int x, int y, const SoftwareTexture& image, BlendMode mode) {
  if (image.argb.empty()) return;
  int x0 = std::max(clipX0_, x), x1 = std::min(clipX1_, x + image.width);
  int y0 = std::max(clipY0_, y), y1 = std::min(clipY1_, y + image.height);
  for (int py = y0; py < y1; ++py) {
    uint32_t* row = Row(py);
    const uint32_t* src = image.argb.data() + size_t(py - y) * size_t(image.width) - size_t(x);
    if (mode != BlendMode::Alpha) {
      for (int px = x0; px < x1; ++px) {
        const uint32_t t = src[px];
        BlendPixel(row[px], t >> 24, (t >> 16) & 0xff, (t >> 8) & 0xff, t & 0xff, mode);
      }
      continue;
    }
    // Source over, most of a label being clear or opaque.
    for (int px = x0; px < x1; ++px) {
      const uint32_t t = src[px];
      const uint32_t a = t >> 24;
      if (a == 0) continue;
      if (a == 255) {
        row[px] = t;
        continue;
      }
      BlendPixel(row[px], a, (t >> 16) & 0xff, (t >> 8) & 0xff, t & 0xff, BlendMode::Alpha);
    }
  }
}

}  // namespace mg
