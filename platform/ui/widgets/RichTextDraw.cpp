/*
 * Turns tagged text into positioned words and draws them. Each styled run is cut into pieces at
 * spaces and newlines, the pieces are gathered into lines, and the lines are placed in the box by
 * the base style's alignment. Drawing comes last because centre, right and bottom alignment need
 * the finished line widths and the total height.
 */
#include "platform/ui/widgets/RichTextDraw.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/text/RichText.h"

namespace mg {

namespace {

/// One word (or stretch without spaces) in one style, with the space after it.
struct Piece {
  std::string text;
  TextStyle style;
  float width = 0;
  float space = 0;  // the blank after it, 0 when none
  bool breakAfter = false;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0;
  float height = 0;
};

float SpaceWidth(const Renderer& renderer, const TextStyle& style) {
  // Widths leave trailing blanks out: measure one between two letters.
  return renderer.MeasureText("a a", style).width - renderer.MeasureText("aa", style).width;
}

}  // namespace

void DrawRichText(Renderer& renderer, std::string_view text, const Rect& box, const TextStyle& base, float pixelScale,
                  float alpha) {
  std::vector<Piece> pieces;
  for (const RichTextRun& run : ParseRichText(text)) {
    TextStyle style = base;
    // Each piece is drawn from its own top-left corner; alignment and wrapping are worked out
    // below for whole lines, so they are switched off in the piece's style.
    style.align = TextAlign::Left;
    style.verticalAlign = TextVerticalAlign::Top;
    style.wrap = false;
    if (run.bold) style.font = BoldFont;
    if (run.size) style.size = std::max(1.0f, std::round(*run.size * pixelScale));
    if (run.color) style.color = Color::FromRgba(*run.color);
    style.color.a *= alpha;
    const float space = SpaceWidth(renderer, style);
    std::size_t start = 0;
    // Each pass takes the text up to the next blank or newline. A second blank in a row gives a
    // piece with no text but a space, so double blanks keep their width.
    while (start <= run.text.size()) {
      std::size_t end = run.text.find_first_of(" \n", start);
      if (end == std::string::npos) end = run.text.size();
      Piece piece{run.text.substr(start, end - start), style};
      piece.width = piece.text.empty() ? 0 : renderer.MeasureText(piece.text, style).width;
      if (end < run.text.size()) {
        if (run.text[end] == ' ') piece.space = space;
        piece.breakAfter = run.text[end] == '\n';
      }
      if (!piece.text.empty() || piece.space > 0 || piece.breakAfter) pieces.push_back(std::move(piece));
      if (end >= run.text.size()) break;
      start = end + 1;
    }
  }

  std::vector<Line> lines(1);
  float x = 0;
  for (Piece& piece : pieces) {
    Line* line = &lines.back();
    // x already holds the blank before this piece; the blank after it is not counted. In a box 100
    // wide with x at 90, a word 20 wide starts a new line. At x 0 a word wider than the box stays
    // and overflows, since a fresh line would give it no more room.
    if (base.wrap && x > 0 && x + piece.width > box.width) {
      lines.emplace_back();
      line = &lines.back();
      x = 0;
    }
    line->height = std::max(line->height, renderer.MeasureText("Ag", piece.style).lineHeight * base.lineSpacing);
    line->width = x + piece.width;
    x += piece.width + piece.space;
    const bool breaks = piece.breakAfter;
    line->pieces.push_back(std::move(piece));
    if (breaks) {
      lines.emplace_back();
      x = 0;
    }
  }
  float total = 0;
  for (Line& line : lines) {
    // A line without pieces, from empty text or after a final newline, still takes up one line of
    // the base style.
    if (line.height == 0) line.height = renderer.MeasureText("Ag", base).lineHeight * base.lineSpacing;
    total += line.height;
  }
  float y = box.y;
  if (base.verticalAlign == TextVerticalAlign::Middle) y += (box.height - total) / 2;
  if (base.verticalAlign == TextVerticalAlign::Bottom) y += box.height - total;
  for (const Line& line : lines) {
    float left = box.x;
    if (base.align == TextAlign::Center) left += (box.width - line.width) / 2;
    if (base.align == TextAlign::Right) left += box.width - line.width;
    for (const Piece& piece : line.pieces) {
      // Pieces of one line share its bottom, so a larger stretch rises above the others.
      const float lineHeight = renderer.MeasureText("Ag", piece.style).lineHeight * base.lineSpacing;
      if (!piece.text.empty() && piece.style.color.a > 0) {
        renderer.DrawText(piece.text, glm::vec2(left, y + line.height - lineHeight), piece.style);
      }
      left += piece.width + piece.space;
    }
    y += line.height;
  }
}

}  // namespace mg
