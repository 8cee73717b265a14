#include "platform/text/Hex.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mg {
namespace {

TEST(Hex, DigitsOfEitherCaseAndNothingElse) {
  const std::string digits = "0123456789abcdefABCDEF";
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    const std::size_t at = digits.find(ch);
    const int expected = at == std::string::npos ? -1 : at < 16 ? int(at) : int(at) - 6;
    EXPECT_EQ(HexDigitValue(ch), expected) << c;
  }
}

TEST(Hex, EncodesInEitherCaseAndRoundTrips) {
  std::vector<std::uint8_t> all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
  const std::string lower = HexEncode(all);
  EXPECT_EQ(lower.substr(0, 8), "00010203");
  EXPECT_EQ(lower.substr(lower.size() - 8), "fcfdfeff");
  EXPECT_EQ(HexDecode(lower), all);
  EXPECT_EQ(HexDecode(HexEncode(all, HexCase::Upper)), all);
  EXPECT_EQ(HexEncode(HexDecode("00ff7Fa0")), "00ff7fa0");
  EXPECT_EQ(HexEncode(HexDecode("00ff7Fa0"), HexCase::Upper), "00FF7FA0");
  std::string escaped = "%";
  AppendHexByte(escaped, 0x2F, HexCase::Upper);
  EXPECT_EQ(escaped, "%2F");
  EXPECT_TRUE(HexDecode("").empty());
}

TEST(Hex, DecodingRefusesWhatIsNotEvenHex) {
  for (const char* bad : {"abc", "zz", "0 ", "0x00", "00-11", "g0"}) {
    EXPECT_THROW(HexDecode(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace mg
