#pragma once
// Rich-text tags in player texts: <b>bold</b>, <color=#RRGGBB[AA]>...</color> or a colour name
// (<color=green>), <size=N>...</size> (N in canvas units). Tags nest. A tag that is not one of
// these, has a bad value, or closes what is not open is no tag: it shows as the text it is, so a
// player never loses characters to a typo. A tag left open runs to the end of the text.
// Errors: none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

/// One stretch of text in one style.
struct RichTextRun {
  std::string text;
  bool bold = false;
  /// 0xRRGGBBAA; none keeps the element's colour.
  std::optional<std::uint32_t> color;
  /// Canvas units; none keeps the element's size.
  std::optional<float> size;
  friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

/// The runs of a text, in order; neighbours of one style are merged.
std::vector<RichTextRun> ParseRichText(std::string_view text);
/// True when the text has at least one tag that parses (so it needs the rich layout).
bool HasRichTextTags(std::string_view text);
/// The text without its tags.
std::string StripRichText(std::string_view text);
/// A colour name of the tags ("red", "cyan"...) as 0xRRGGBBAA, or none.
std::optional<std::uint32_t> RichTextColorByName(std::string_view name);

}  // namespace mg
