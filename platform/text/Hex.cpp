/*
 * Converts bytes to hex digits and back. Encoding appends pairs through one shared helper, while
 * decoding fills a fresh vector, so a bad digit anywhere ends in an exception and no partial
 * result.
 */
#include "platform/text/Hex.h"

#include <stdexcept>

namespace mg {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendHexByte(std::string& out, std::uint8_t byte, HexCase letters) {
  static constexpr char Lower[] = "0123456789abcdef";
  static constexpr char Upper[] = "0123456789ABCDEF";
  const char* digits = letters == HexCase::Upper ? Upper : Lower;
  out.push_back(digits[byte >> 4]);
  out.push_back(digits[byte & 0x0f]);
}

std::string HexEncode(std::span<const std::uint8_t> bytes, HexCase letters) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) AppendHexByte(text, b, letters);
  return text;
}

std::vector<std::uint8_t> HexDecode(std::string_view hex) {
  // An even count keeps hex[i + 1] in range below; empty text passes and gives no bytes.
  if (hex.size() % 2 != 0) throw std::invalid_argument("Hex text has an odd number of digits");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigitValue(hex[i]);
    const int low = HexDigitValue(hex[i + 1]);
    if (high < 0 || low < 0) throw std::invalid_argument("Hex text holds a character that is not a hex digit");
    // Both digits are 0 to 15 here, so "a7" becomes 10 << 4 | 7 = 167.
    bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
  }
  return bytes;
}

}  // namespace mg
