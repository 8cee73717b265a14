#pragma once
// One frame's recorded drawing: triangles with per-vertex colour and texture
// coordinates, and text as glyph instances that each backend resolves against its
// own glyph cache. Commands are kept in layer order, then in submission order.
// Errors: none.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/TextLayout.h"

namespace mg {

/// A loaded image; 0 is "no image" (plain colour).
using ImageId = int;

enum class BlendMode : uint8_t {
  Alpha,     // source over destination by the source alpha (the default)
  Additive,  // destination plus source times its alpha (glows, sparks)
  None,      // replace
};

/// Same memory layout as the SDL vertex, so a batch is handed over without copying fields.
struct Vertex {
  glm::vec2 position;
  Color32 color;
  glm::vec2 uv;
};

enum class DrawKind : uint8_t { Geometry, Text };

struct DrawCommand {
  int layer = 0;
  uint32_t order = 0;          // submission order within the frame
  DrawKind kind = DrawKind::Geometry;
  BlendMode blend = BlendMode::Alpha;
  int clip = -1;               // index into DrawList::clips, -1 for none
  ImageId image = 0;
  uint32_t firstVertex = 0, vertexCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;   // indices are relative to firstVertex
  int text = -1;               // index into DrawList::texts for text commands
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

/// One glyph to draw: the pen position of its line's top edge, before the text's transform.
struct GlyphInstance {
  uint64_t key;                // see GlyphKey()
  glm::vec2 pen;
  friend bool operator==(const GlyphInstance&, const GlyphInstance&) = default;
};

struct TextRecord {
  std::string text;
  Rect box;                    // as passed by the caller
  FontId font = RegularFont;
  int pixelSize = 0;
  Color32 color;
  Affine2D transform;
  uint32_t firstGlyph = 0, glyphCount = 0;
  // An outlined text: the first outlineGlyphs of its glyphs are the outline's copies, drawn in
  // outlineColor under the rest (so a backend may put the whole label together once and reuse it).
  uint32_t outlineGlyphs = 0;
  Color32 outlineColor{};
  friend bool operator==(const TextRecord&, const TextRecord&) = default;
};

/// Packs a font, a whole pixel size (1-1023) and a code point into one cache key.
inline uint64_t GlyphKey(FontId font, int pixelSize, char32_t codepoint) {
  return (uint64_t(uint32_t(font) & 0xffffu) << 40) | (uint64_t(uint32_t(pixelSize) & 0x3ffu) << 24) |
         uint64_t(codepoint & 0xffffffu);
}
/// The parts of a key made by GlyphKey, for the executor that fills its glyph cache.
inline FontId GlyphKeyFont(uint64_t key) { return FontId((key >> 40) & 0xffffu); }
inline int GlyphKeySize(uint64_t key) { return int((key >> 24) & 0x3ffu); }
inline char32_t GlyphKeyCodepoint(uint64_t key) { return char32_t(key & 0xffffffu); }

struct DrawList {
  Color clearColor = colors::Black;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawCommand> commands;
  std::vector<GlyphInstance> glyphs;
  std::vector<TextRecord> texts;
  std::vector<Rect> clips;     // pixel rectangles, already intersected with their parents

  /// Empties the list, keeping its storage.
  void Reset();
  /// Puts the commands in layer order, keeping submission order within a layer.
  void Sort();
  /// True when drawing this list gives exactly the pixels `other` gives: the same clear colour,
  /// commands, vertices, glyphs and clips, bit for bit (so it may say false for an equal frame,
  /// never true for a different one).
  bool SameAs(const DrawList& other) const;
};

}  // namespace mg
