#include "platform/render/Color.h"

#include "platform/text/Hex.h"

namespace mg {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    int d = HexDigitValue(c);
    if (d < 0) return std::nullopt;
    value = (value << 4) | uint32_t(d);
  }
  if (text.size() == 6) value = (value << 8) | 0xffu;
  return FromRgba(value);
}

std::string Color::ToHex() const {
  const Color32 c = ToColor32();
  std::string text = "#";
  for (std::uint8_t channel : {c.r, c.g, c.b, c.a}) AppendHexByte(text, channel, HexCase::Upper);
  return text;
}

}  // namespace mg
