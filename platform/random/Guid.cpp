#include "platform/random/Guid.h"

#include "platform/text/Hex.h"

namespace mg {

std::string Guid::ToString() const {
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < Bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    AppendHexByte(out, Bytes[i]);
  }
  return out;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  if (text.size() != 36) return std::nullopt;
  Guid guid;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    if (pos == 8 || pos == 13 || pos == 18 || pos == 23) {
      if (text[pos] != '-') return std::nullopt;
      ++pos;
    }
    const int high = HexDigitValue(text[pos]);
    const int low = HexDigitValue(text[pos + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    guid.Bytes[i] = std::uint8_t(high << 4 | low);
    pos += 2;
  }
  return guid;
}

Guid Guid::NewGuid(IRandomSource& source) {
  Guid guid;
  for (int half = 0; half < 2; ++half) {
    std::uint64_t bits = source.NextUInt64();
    for (int i = 0; i < 8; ++i) guid.Bytes[std::size_t(half * 8 + i)] = std::uint8_t(bits >> (8 * i));
  }
  guid.Bytes[6] = std::uint8_t((guid.Bytes[6] & 0x0F) | 0x40);  // version 4
  guid.Bytes[8] = std::uint8_t((guid.Bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return guid;
}

}  // namespace mg
