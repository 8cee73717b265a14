/*
 * Splits tagged text into styled runs with a single left-to-right scan. Walk gathers plain
 * characters and offers each '<' to ApplyTag, which either changes the current style and the stack
 * of open tags or refuses, leaving the '<' as text. Parsing and tag detection both run on Walk and
 * differ only in their callbacks, so they agree on what counts as a tag. Stripping joins the
 * parsed runs.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace mg {

namespace {

enum class TagKind { Bold, Color, Size };

struct Style {
  bool bold = false;
  std::optional<std::uint32_t> color;
  std::optional<float> size;
};

// An open tag keeps the whole style from before it, so closing restores that copy and no attribute
// has to be undone separately.
struct Open {
  TagKind kind;
  Style before;
};

std::optional<std::uint32_t> ParseHexColor(std::string_view value) {
  // The sizes include the '#': six digits or eight.
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value[0] != '#') return std::nullopt;
  std::uint32_t parsed = 0;
  const auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), parsed, 16);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  // Six digits get full alpha: "#FF8000" parses to 0xFF8000 and becomes 0xFF8000FF. Eight digits
  // already hold their alpha.
  return value.size() == 7 ? (parsed << 8) | 0xFFu : parsed;
}

std::optional<float> ParseSize(std::string_view value) {
  float parsed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  // The whole value must be consumed, so "12px" fails. Writing !(parsed > 0) also refuses NaN, for
  // which parsed <= 0 would be false; infinity fails the upper bound.
  if (error != std::errc() || end != value.data() + value.size() || !(parsed > 0) || parsed > 1000) return std::nullopt;
  return parsed;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes of non-ASCII text can be where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

/// Reads the tag starting at text[at] ('<'); on success applies it and returns its length.
std::size_t ApplyTag(std::string_view text, std::size_t at, Style& style, std::vector<Open>& open) {
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return 0;
  const std::string_view body = text.substr(at + 1, close - at - 1);
  if (body.find('<') != std::string_view::npos) return 0;  // "<<b>": the first '<' is text
  const std::size_t length = close - at + 1;
  if (!body.empty() && body[0] == '/') {
    const std::string name = Lower(body.substr(1));
    TagKind kind;
    if (name == "b") kind = TagKind::Bold;
    else if (name == "color") kind = TagKind::Color;
    else if (name == "size") kind = TagKind::Size;
    else return 0;
    // Only the innermost open tag may close; anything else is text.
    if (open.empty() || open.back().kind != kind) return 0;
    // In "<size=20><size=30>x</size>y" this brings back 20 for "y", since the inner tag saved the
    // style that the outer one had set.
    style = open.back().before;
    open.pop_back();
    return length;
  }
  const std::size_t equals = body.find('=');
  // Without '=' the position is npos, and substr then takes the whole body as the name.
  const std::string name = Lower(body.substr(0, equals));
  std::string_view value = equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
  // The size check keeps a lone quote from being counted as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  // Changes go to a copy, so a refusal further down leaves the caller's style and stack as they
  // were.
  Style next = style;
  TagKind kind;
  if (name == "b" && equals == std::string_view::npos) {
    kind = TagKind::Bold;
    next.bold = true;
  } else if (name == "color" && equals != std::string_view::npos) {
    kind = TagKind::Color;
    auto color = !value.empty() && value[0] == '#' ? ParseHexColor(value) : RichTextColorByName(Lower(value));
    if (!color) return 0;
    next.color = color;
  } else if (name == "size" && equals != std::string_view::npos) {
    kind = TagKind::Size;
    auto size = ParseSize(value);
    if (!size) return 0;
    next.size = size;
  } else {
    return 0;
  }
  // The old style must be pushed before it is overwritten on the next line.
  open.push_back({kind, style});
  style = next;
  return length;
}

// Calls onRun with the text gathered before each accepted tag and once more at the end, so pieces
// may be empty: "<b>x</b>" gives "", "x" in bold, then "".
template <typename OnRun, typename OnTag>
void Walk(std::string_view text, OnRun onRun, OnTag onTag) {
  Style style;
  std::vector<Open> open;
  std::string pending;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      // ApplyTag overwrites the style on success, yet the pending text was written under the old
      // one.
      Style before = style;
      if (const std::size_t length = ApplyTag(text, i, style, open)) {
        onRun(std::move(pending), before);
        // A moved-from string has unspecified contents, so it is emptied before reuse.
        pending.clear();
        onTag();
        i += length;
        continue;
      }
    }
    // A refused '<' advances by one character only, so a real tag right behind it is still found.
    pending += text[i++];
  }
  onRun(std::move(pending), style);
}

}  // namespace

std::optional<std::uint32_t> RichTextColorByName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 22> kNames{{
      {"aqua", 0x00FFFFFF},      {"cyan", 0x00FFFFFF},   {"black", 0x000000FF},     {"blue", 0x0000FFFF},
      {"brown", 0xA52A2AFF},     {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF}, {"magenta", 0xFF00FFFF},
      {"green", 0x008000FF},     {"grey", 0x808080FF},   {"gray", 0x808080FF},      {"lightblue", 0xADD8E6FF},
      {"lime", 0x00FF00FF},      {"maroon", 0x800000FF}, {"navy", 0x000080FF},      {"olive", 0x808000FF},
      {"orange", 0xFFA500FF},    {"purple", 0x800080FF}, {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
      {"white", 0xFFFFFFFF},     {"yellow", 0xFFFF00FF},
  }};
  for (const auto& [known, rgba] : kNames) {
    // The match is exact and case-sensitive; ApplyTag lowers the name first.
    if (known == name) return rgba;
  }
  return std::nullopt;
}

std::vector<RichTextRun> ParseRichText(std::string_view text) {
  std::vector<RichTextRun> runs;
  Walk(
      text,
      [&runs](std::string piece, const Style& style) {
        if (piece.empty()) return;
        // Tags around nothing leave equal neighbours: "a<b></b>c" becomes the single run "ac".
        if (!runs.empty() && runs.back().bold == style.bold && runs.back().color == style.color &&
            runs.back().size == style.size) {
          runs.back().text += piece;
          return;
        }
        runs.push_back({std::move(piece), style.bold, style.color, style.size});
      },
      [] {});
  return runs;
}

bool HasRichTextTags(std::string_view text) {
  if (text.find('<') == std::string_view::npos) return false;
  bool found = false;
  Walk(text, [](std::string, const Style&) {}, [&found] { found = true; });
  return found;
}

std::string StripRichText(std::string_view text) {
  std::string plain;
  for (const RichTextRun& run : ParseRichText(text)) plain += run.text;
  return plain;
}

}  // namespace mg
