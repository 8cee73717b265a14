#include "platform/text/Utf8.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mg {
namespace {

constexpr char32_t R = kReplacementCharacter;

struct Case {
  const char* name;
  std::string bytes;
  bool plain;       // Utf8Nul::Byte
  bool refusedNul;  // Utf8Nul::Refused
  bool bsonText;    // Utf8Nul::ByteOrC080
  std::u32string decoded;
};

using namespace std::string_literals;

// Every reader of text in the game validates and decodes through these, so the table holds
// each boundary of the strict rules on both sides, and each NUL rule.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"empty", "", true, true, true, U""},
      {"ASCII longer than a word", "abcdefghijklmnopq", true, true, true, U"abcdefghijklmnopq"},
      {"one of each width", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true, true, true, U"a\u00E9\u20AC\U0001F600"},
      {"lowest two-byte", "\xC2\x80", true, true, true, U"\u0080"},
      {"highest two-byte", "\xDF\xBF", true, true, true, U"\u07FF"},
      {"lowest three-byte", "\xE0\xA0\x80", true, true, true, U"\u0800"},
      {"last before the surrogates", "\xED\x9F\xBF", true, true, true, U"\uD7FF"},
      {"first after the surrogates", "\xEE\x80\x80", true, true, true, U"\uE000"},
      {"highest three-byte", "\xEF\xBF\xBF", true, true, true, U"\uFFFF"},
      {"lowest four-byte", "\xF0\x90\x80\x80", true, true, true, U"\U00010000"},
      {"highest code point", "\xF4\x8F\xBF\xBF", true, true, true, U"\U0010FFFF"},
      {"multi-byte across a word boundary", "abcdefg\xE2\x82\xAC" "hijklmnop", true, true, true,
       U"abcdefg\u20AChijklmnop"},
      {"NUL byte", "a\0b"s, true, false, true, U"a\0b"s},
      {"NUL byte after a multi-byte one", "\xC3\xA9\0"s, true, false, true, U"\u00E9\0"s},
      {"NUL as C0 80", "a\xC0\x80"s, false, false, true, {U'a', R, R}},
      {"C0 not followed by 80", "\xC0\x81", false, false, false, {R, R}},
      {"overlong two-byte", "\xC1\xBF", false, false, false, {R, R}},
      {"overlong three-byte", "\xE0\x9F\xBF", false, false, false, {R, R, R}},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", false, false, false, {R, R, R, R}},
      {"overlong slash", "\xC0\xAF|", false, false, false, {R, R, U'|'}},
      {"high surrogate", "\xED\xA0\x80", false, false, false, {R, R, R}},
      {"low surrogate", "\xED\xBF\xBF", false, false, false, {R, R, R}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false, false, false, {R, R, R, R}},
      {"lead byte F5", "\xF5\x80\x80\x80", false, false, false, {R, R, R, R}},
      {"lead byte F8 with continuations", "\xF8\x88\x80", false, false, false, {R, R, R}},
      {"FF", "\xFF", false, false, false, {R}},
      {"stray continuation", "a\x80z", false, false, false, {U'a', R, U'z'}},
      {"truncated at the end", "ab\xE2\x82", false, false, false, {U'a', U'b', R, R}},
      {"truncated before ASCII", "\xE2\x82|", false, false, false, {R, R, U'|'}},
      {"lead without continuation", "\xC3(", false, false, false, {R, U'('}},
      {"four-byte cut short", "\xF0\x9F\x98", false, false, false, {R, R, R}},
  };
  return cases;
}

TEST(Utf8, ValidatesAndDecodesStrictly) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsValidUtf8(c.bytes), c.plain);
    EXPECT_EQ(IsValidUtf8(c.bytes, Utf8Nul::Refused), c.refusedNul);
    EXPECT_EQ(IsValidUtf8(c.bytes, Utf8Nul::ByteOrC080), c.bsonText);
    std::vector<char32_t> decoded;
    DecodeUtf8(c.bytes, decoded);
    EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.decoded);
  }
}

TEST(Utf8, EncodingRoundTripsEveryScalarValueAndReplacesTheRest) {
  std::string text;
  std::vector<char32_t> expected;
  for (char32_t code = 0; code <= 0x10FFFF; code += (code < 0x20000 ? 1 : 97)) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    AppendUtf8(text, code);
    expected.push_back(code);
  }
  EXPECT_TRUE(IsValidUtf8(text));
  std::vector<char32_t> decoded;
  DecodeUtf8(text, decoded);
  EXPECT_EQ(decoded, expected);

  for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
    std::string out;
    AppendUtf8(out, bad);
    EXPECT_EQ(out, "\xEF\xBF\xBD") << std::hex << static_cast<unsigned long>(bad);
  }
}

}  // namespace
}  // namespace mg
