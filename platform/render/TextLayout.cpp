#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace mg {

namespace {

float LineWidth(const std::vector<LaidGlyph>& glyphs, uint32_t first, uint32_t end) {
  for (uint32_t i = end; i > first; --i) {
    const LaidGlyph& g = glyphs[i - 1];
    if (g.codepoint != U' ') return g.x + g.advance;
  }
  return 0;
}

}  // namespace

void LayoutText(std::string_view text, IGlyphMetrics& metrics, float wrapWidth, TextLayoutResult& out) {
  out.glyphs.clear();
  out.lines.clear();
  out.width = 0;
  if (text.empty()) return;

  thread_local std::vector<char32_t> codepoints;
  codepoints.clear();
  DecodeUtf8(text, codepoints);

  auto& glyphs = out.glyphs;
  uint32_t lineStart = 0;
  uint32_t breakAt = 0;  // first glyph after the latest space run of this line; 0 = none
  bool hasBreak = false;
  float pen = 0;
  char32_t previous = 0;

  auto finishLine = [&](uint32_t end) {
    LaidLine line{lineStart, end - lineStart, LineWidth(glyphs, lineStart, end)};
    out.width = std::max(out.width, line.width);
    out.lines.push_back(line);
    lineStart = end;
    hasBreak = false;
  };

  for (char32_t cp : codepoints) {
    if (cp == U'\r') continue;
    if (cp == U'\n') {
      finishLine(uint32_t(glyphs.size()));
      pen = 0;
      previous = 0;
      continue;
    }
    if (cp == U'\t') cp = U' ';
    float advance = metrics.Advance(cp);
    float kern = previous ? metrics.Kerning(previous, cp) : 0;
    if (wrapWidth > 0 && cp != U' ' && pen + kern + advance > wrapWidth &&
        LineWidth(glyphs, lineStart, uint32_t(glyphs.size())) > 0) {
      if (hasBreak && breakAt > lineStart && breakAt < glyphs.size()) {
        // Carry the word being written over to the next line.
        uint32_t carried = breakAt;
        finishLine(carried);
        float shift = glyphs[carried].x;
        for (uint32_t i = carried; i < glyphs.size(); ++i) glyphs[i].x -= shift;
        pen -= shift;
      }
      // A word wider than the line is broken before this character.
      if (pen + kern + advance > wrapWidth && LineWidth(glyphs, lineStart, uint32_t(glyphs.size())) > 0) {
        finishLine(uint32_t(glyphs.size()));
        pen = 0;
        kern = 0;
      }
    }
    glyphs.push_back({cp, pen + kern, advance});
    pen += kern + advance;
    previous = cp;
    if (cp == U' ') {
      breakAt = uint32_t(glyphs.size());
      hasBreak = true;
    }
  }
  finishLine(uint32_t(glyphs.size()));
}

}  // namespace mg
