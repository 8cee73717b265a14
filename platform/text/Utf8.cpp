/*
 * Validates, decodes and encodes UTF-8. Validation and decoding share one sequence checker, so
 * they agree on which multi-byte forms are well formed; the C0 80 exception belongs to validation
 * alone. Validation also skips ASCII stretches eight bytes at a time.
 */
#include "platform/text/Utf8.h"

#include <cstdint>

namespace mg {
namespace {

// Length of the leading run of bytes that Utf8AllAscii would accept.
std::size_t AsciiPrefix(const char* text, std::size_t length, bool refuseNul) {
  std::size_t i = 0;
  // Stops at the first word holding an unwanted byte; the loop below then finds its exact
  // position, or finishes a tail shorter than eight bytes.
  while (i + 8 <= length && detail::Utf8Unwanted(detail::Utf8Load<std::uint64_t>(text + i), refuseNul) == 0) {
    i += 8;
  }
  for (; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80 || (c == 0 && refuseNul)) break;
  }
  return i;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the strictly valid sequence that the non-ASCII byte s[0] starts, or 0.
std::size_t SequenceLength(const unsigned char* s, std::size_t left) {
  const unsigned char c = s[0];
  if (c >= 0xC2 && c <= 0xDF) return left >= 2 && IsContinuation(s[1]) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    // The length test comes first so that a sequence cut off by the end of the text is never read
    // past it.
    if (left < 3 || !IsContinuation(s[1]) || !IsContinuation(s[2])) return 0;
    if (c == 0xE0 && s[1] < 0xA0) return 0;  // overlong
    if (c == 0xED && s[1] > 0x9F) return 0;  // surrogate halves
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (left < 4 || !IsContinuation(s[1]) || !IsContinuation(s[2]) || !IsContinuation(s[3])) return 0;
    if (c == 0xF0 && s[1] < 0x90) return 0;  // overlong
    if (c == 0xF4 && s[1] > 0x8F) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;  // a stray continuation byte, C0, C1, or a lead byte no code point uses
}

}  // namespace

bool detail::IsValidUtf8Beyond(std::string_view view, Utf8Nul nul) {
  const bool refuseNul = nul == Utf8Nul::Refused;
  const char* text = view.data();
  const std::size_t length = view.size();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  std::size_t i = AsciiPrefix(text, length, refuseNul);
  while (i < length) {
    const unsigned char c = bytes[i];
    if (c < 0x80) {
      if (c == 0 && refuseNul) return false;
      ++i;
      // Afterwards i is at the end, at a non-ASCII byte, or at a refused NUL, which the next pass
      // rejects.
      i += AsciiPrefix(text + i, length - i, refuseNul);
      continue;
    }
    std::size_t n = SequenceLength(bytes + i, length - i);
    if (n == 0) {
      // SequenceLength refuses C0 as a lead byte, so the permitted C0 80 pair is recognised here
      // and skipped as two bytes.
      if (nul != Utf8Nul::ByteOrC080 || c != 0xC0 || length - i < 2 || bytes[i + 1] != 0x80) return false;
      n = 2;
    }
    i += n;
  }
  return true;
}

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data()) + at;
  if (s[0] < 0x80) {
    ++at;
    return s[0];
  }
  const std::size_t n = SequenceLength(s, text.size() - at);
  if (n == 0) {
    // Moving by one byte lets decoding resume at the next possible start; a truncated E2 82 gives
    // two replacement characters.
    ++at;
    return kReplacementCharacter;
  }
  // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four
  // bytes. E2 82 AC starts as 0x2, grows to 0x82 and ends as 0x20AC.
  char32_t code = s[0] & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) code = (code << 6) | (s[k] & 0x3F);
  at += n;
  return code;
}

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
  std::size_t at = 0;
  while (at < text.size()) out.push_back(NextCodePoint(text, at));
}

void AppendUtf8(std::string& out, char32_t code) {
  // Replacing before the length is chosen sends bad values through the three-byte branch as EF BF
  // BD.
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacementCharacter;
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    // U+1F600 comes out as F0 9F 98 80.
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace mg
