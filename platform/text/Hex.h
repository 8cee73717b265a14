#pragma once
// Hex digits: bytes to text and back, for settings (the key salt), identifiers, colours,
// URL escapes and test vectors. HexDecode reports bad text with std::invalid_argument;
// HexDigitValue reports a character that is no digit as -1.
// Errors: HexDecode throws std::invalid_argument; HexDigitValue returns -1.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

/// Which letters the digits above 9 are written with.
enum class HexCase { Lower, Upper };

/// The value of one hex digit of either case, or -1 for any other character.
int HexDigitValue(char c);
/// Appends the two digits of `byte`, high one first.
void AppendHexByte(std::string& out, std::uint8_t byte, HexCase letters = HexCase::Lower);
/// Two digits per byte, lower case unless asked.
std::string HexEncode(std::span<const std::uint8_t> bytes, HexCase letters = HexCase::Lower);
/// Parses hex digits (either case, no separators, even count); std::invalid_argument otherwise.
std::vector<std::uint8_t> HexDecode(std::string_view hex);

}  // namespace mg
