#pragma once
// Text styles and the line breaking shared by every backend, so that measuring a
// text (for wrapping and best fit) always agrees with how it is drawn.
// Errors: none.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace mg {

/// A registered font: the renderer's font table index.
using FontId = int;
inline constexpr FontId RegularFont = 0;
inline constexpr FontId BoldFont = 1;

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVerticalAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
  FontId font = RegularFont;
  float size = 24;                 // pixel height of the font (rounded to whole pixels)
  Color color = colors::White;
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool wrap = false;               // break lines to fit the box width
  float lineSpacing = 1;           // multiplies the font's line height
};

/// What a laid-out text occupies.
struct TextMetrics {
  float width = 0;       // the widest line, trailing spaces excluded
  float height = 0;      // lines times the line height
  int lines = 0;
  float lineHeight = 0;
};

/// Per-font, per-size glyph measures, in pixels.
class IGlyphMetrics {
 public:
  virtual ~IGlyphMetrics() = default;
  /// Pixels the pen moves for a glyph, and the kerning to add between two; a glyph the font
  /// lacks has an approximate advance, never an error.
  virtual float Advance(char32_t codepoint) = 0;
  virtual float Kerning(char32_t previous, char32_t codepoint) = 0;
  /// Distance between baselines of consecutive lines.
  virtual float LineSkip() const = 0;
  /// Pixels from the top of a line to its baseline.
  virtual float Ascent() const = 0;
};

struct LaidGlyph {
  char32_t codepoint;
  float x;        // pen position within its line
  float advance;
};

struct LaidLine {
  uint32_t first = 0, count = 0;   // range in the glyph list
  float width = 0;
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;
  std::vector<LaidLine> lines;
  float width = 0;
};

/// Breaks text into lines at '\n' and, when wrapWidth > 0, at spaces so that each line
/// fits; a word wider than wrapWidth is broken between characters (one at least per line).
void LayoutText(std::string_view text, IGlyphMetrics& metrics, float wrapWidth, TextLayoutResult& out);

}  // namespace mg
