/*
 * Checks reading a time span from text and from JSON. Text is either a bare number of seconds or
 * parts in the order days, hours, minutes, seconds. The text parser throws on bad input, with
 * separate exceptions for malformed and for too large values, while the JSON reader turns such
 * failures into an empty optional.
 */
#include "core/format/StringTimeSpanConverter.h"

#include <chrono>
#include <stdexcept>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

using namespace std::chrono_literals;
TimeSpan Span(std::chrono::seconds s) { return std::chrono::duration_cast<TimeSpan>(s); }

TEST(StringTimeSpanConverter, ParsesBothForms) {
  struct Case {
    const char* text;
    std::chrono::seconds expected;
  };
  // Parts may be left out and empty text is zero. One space fits each gap between units, so "1d
  // 5m" passes: its two spaces lie on either side of the absent hours. 93784 is 86400 + 7200 + 180
  // + 4.
  const Case cases[] = {
      {"1d 2h", 26h},     {"1d2h", 26h},        {"90s", 90s},        {"", 0s},
      {"120", 120s},      {"2h 30m", 150min},   {"1d 2h 3m 4s", 93784s}, {"5m ", 5min},
      {"1d  5m", 24h + 5min}, {" 42 ", 42s},    {"-5", -5s},         {"3s\n", 3s},
  };
  for (const auto& c : cases) EXPECT_EQ(StringTimeSpanConverter::GetTmeSpan(c.text), Span(c.expected)) << c.text;
}

TEST(StringTimeSpanConverter, RejectsOtherTexts) {
  // Here the units are out of order, two spaces share the one gap between days and hours, or a
  // space follows the seconds, which have no gap after them.
  for (const char* text : {"30m 2h", "1d  2h", "90s ", "1x", "abc", "1.5", "d"})
    EXPECT_THROW(StringTimeSpanConverter::GetTmeSpan(text), std::invalid_argument) << text;
  // Too large for a signed 32-bit number. The 2000000000 days below do fit in one, so there it is
  // the resulting span that goes out of range.
  EXPECT_THROW(StringTimeSpanConverter::GetTmeSpan("3000000000"), std::out_of_range);
  EXPECT_THROW(StringTimeSpanConverter::GetTmeSpan("99999999999d"), std::out_of_range);
  EXPECT_THROW(StringTimeSpanConverter::GetTmeSpan("2000000000d"), std::out_of_range);
}

TEST(StringTimeSpanConverter, ReadJsonNeverThrows) {
  using nlohmann::json;
  EXPECT_EQ(StringTimeSpanConverter::ReadJson(json("2h 30m")), Span(150min));
  EXPECT_EQ(StringTimeSpanConverter::ReadJson(json(60)), Span(60s));
  EXPECT_EQ(StringTimeSpanConverter::ReadJson(json(-60)), Span(-60s));
  EXPECT_EQ(StringTimeSpanConverter::ReadJson(json(nullptr)), std::nullopt);
  EXPECT_EQ(StringTimeSpanConverter::ReadJson(json("30m 2h")), std::nullopt);
  // The JSON library stores signed and unsigned integers as different kinds, so both are tried. A
  // floating 60.0 is refused although it is whole.
  EXPECT_EQ(StringTimeSpanConverter::ReadJson(json(3000000000LL)), std::nullopt);
  EXPECT_EQ(StringTimeSpanConverter::ReadJson(json(3000000000ULL)), std::nullopt);
  EXPECT_EQ(StringTimeSpanConverter::ReadJson(json(60.0)), std::nullopt);
  EXPECT_EQ(StringTimeSpanConverter::ReadJson(json::array()), std::nullopt);
  // Whatever WriteJson produces has to be readable again with the same length.
  EXPECT_EQ(StringTimeSpanConverter::ReadJson(StringTimeSpanConverter::WriteJson(Span(93784s))), Span(93784s));
}

}  // namespace
}  // namespace mg::test
