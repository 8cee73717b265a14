#pragma once
// UTF-8 text: strict validation, decoding and encoding, for everything that reads or
// makes text (save documents, the text table, text layout, UTF-16 save texts). Strict
// means shortest forms only, no surrogate halves (U+D800-U+DFFF), nothing above U+10FFFF.
// Errors are reported by value (false, U+FFFD); nothing here throws.
#include <cstddef>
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

/// True when all of `text` is strictly valid UTF-8 under the NUL rule.
bool IsValidUtf8(std::string_view text, Utf8Nul nul = Utf8Nul::Byte);

/// The code point that starts at text[at] (at below text.size()), moving `at` past it;
/// a byte that starts no valid sequence gives U+FFFD and moves `at` by one.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

/// Appends the code points of `text`, each malformed byte as U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

/// Appends the UTF-8 form of `code`; a surrogate half or a value above U+10FFFF appends
/// U+FFFD instead.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace mg
