#pragma once
// UTF-8 text: strict validation, decoding and encoding, for everything that reads or
// makes text (save documents, the text table, text layout, UTF-16 save texts). Strict
// means shortest forms only, no surrogate halves (U+D800-U+DFFF), nothing above U+10FFFF.
// Errors are reported by value (false, U+FFFD); nothing here throws.
// Errors: none thrown; bad input is reported by value (false, U+FFFD).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

/// What validation makes of NUL.
enum class Utf8Nul {
  Byte,        // the NUL byte is a character like any other; C0 80 is an overlong form
  Refused,     // no NUL in any form (text that ends up a C string, such as a BSON key)
  ByteOrC080,  // the NUL byte, and also C0 80, which BSON libraries take for NUL inside text
};

/// The code point decoding gives for a malformed byte.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

namespace detail {

// The high bit of each byte of `word` that is not ASCII, or (with `refuseNul`) is NUL.
template <typename Word>
Word Utf8Unwanted(Word word, bool refuseNul) {
  constexpr auto highs = static_cast<Word>(0x8080808080808080ull);
  constexpr auto lows = static_cast<Word>(0x0101010101010101ull);
  Word bad = word & highs;
  if (refuseNul) bad |= (word - lows) & ~word & highs;
  return bad;
}

template <typename Word>
// Reads sizeof(Word) bytes from any alignment (the caller makes sure they are there).
Word Utf8Load(const char* text) {
  Word word;
  std::memcpy(&word, text, sizeof word);
  return word;
}

// Whether all of `text` is ASCII (and, with `refuseNul`, free of NUL). Nearly all game text
// is, save keys above all, so this settles most strings inline with a few word-sized loads.
inline bool Utf8AllAscii(const char* text, std::size_t length, bool refuseNul) {
  if (length >= 8) {
    std::uint64_t bad = 0;
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) bad |= Utf8Unwanted(Utf8Load<std::uint64_t>(text + i), refuseNul);
    if (i < length) bad |= Utf8Unwanted(Utf8Load<std::uint64_t>(text + length - 8), refuseNul);
    return bad == 0;
  }
  if (length >= 4) {
    return (Utf8Unwanted(Utf8Load<std::uint32_t>(text), refuseNul) |
            Utf8Unwanted(Utf8Load<std::uint32_t>(text + length - 4), refuseNul)) == 0;
  }
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80 || (c == 0 && refuseNul)) return false;
  }
  return true;
}

// The rest of IsValidUtf8, for text that is not plain ASCII.
bool IsValidUtf8Beyond(std::string_view text, Utf8Nul nul);

}  // namespace detail

/// True when all of `text` is strictly valid UTF-8 under the NUL rule.
inline bool IsValidUtf8(std::string_view text, Utf8Nul nul = Utf8Nul::Byte) {
  return detail::Utf8AllAscii(text.data(), text.size(), nul == Utf8Nul::Refused) ||
         detail::IsValidUtf8Beyond(text, nul);
}

/// The code point that starts at text[at] (at below text.size()), moving `at` past it;
/// a byte that starts no valid sequence gives U+FFFD and moves `at` by one.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

/// Appends the code points of `text`, each malformed byte as U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

/// Appends the UTF-8 form of `code`; a surrogate half or a value above U+10FFFF appends
/// U+FFFD instead.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace mg
