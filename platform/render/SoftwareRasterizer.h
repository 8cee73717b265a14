#pragma once
// Scanline triangle filling into 32-bit ARGB memory, for the offscreen backend: exact
// pixel-centre coverage (shared edges are neither doubled nor left open), colour and
// texture coordinates interpolated across the triangle, nearest texel sampling, and the
// three blend modes. No display and no SDL calls.
// Errors: none.
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace mg {

/// Pixels to sample: either ARGB words or, for glyphs, alpha coverage of white.
struct SoftwareTexture {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  std::vector<uint8_t> alpha;
};

class SoftwareRasterizer {
 public:
  /// Draws into pixels (0xAARRGGBB words, rows pitchBytes apart), which the caller owns.
  SoftwareRasterizer(uint32_t* pixels, int width, int height, int pitchBytes);

  /// Sets every pixel to the colour, whatever the clip.
  void Clear(Color32 color);
  /// Limits drawing to the rectangle's pixels (rounded outward); null for the whole target.
  void SetClip(const Rect* clip);
  void FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, BlendMode mode, const SoftwareTexture* texture);
  /// Whether FillTriangle draws these points at all (it skips slivers).
  static bool DrawsTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// Fills a convex polygon of one colour (the first point's), untextured, each row in one
  /// span: the pixels of a fan of triangles that tiles it, when each of those is one
  /// FillTriangle draws (the caller checks). Returns false, drawing nothing, for a polygon it
  /// cannot fill that way (under 3 or over 64 points, not strictly convex or wound more than
  /// once, not finite); the caller then draws the triangles.
  bool FillConvex(const Vertex* const* points, int count, BlendMode mode);
  /// Blends an alpha-coverage texture (a glyph) unscaled with its top-left at a whole pixel.
  void DrawMask(int x, int y, const SoftwareTexture& mask, Color32 color, BlendMode mode);
  /// Blends an ARGB texture (straight alpha) unscaled with its top-left at a whole pixel.
  void DrawImage(int x, int y, const SoftwareTexture& image, BlendMode mode);

 private:
  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels_) + size_t(y) * pitch_); }
  uint32_t* pixels_;
  int width_, height_, pitch_;
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
};

}  // namespace mg
