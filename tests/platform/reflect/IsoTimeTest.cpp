/*
 * Checks the conversions between text and time values: ISO dates to UTC times, and the day and
 * clock form to spans. Tables pair each text with its expected value, or with nullopt where the
 * parser must refuse. Round trips cover times before 1970 and the limits of the clock.
 */
#include "platform/reflect/IsoTime.h"

#include <limits>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

TEST(IsoTime, ParsesTheCommonSpellingsOfAUtcTime) {
  const std::int64_t noon = 1714564800000;  // 2024-05-01T12:00:00Z
  struct Case {
    const char* text;
    std::optional<std::int64_t> ms;
  };
  // An offset is taken away from the written clock: 13:30 at +01:30 and 10:00 at -0200 are both
  // noon UTC. A missing clock means midnight, and 30 February is refused rather than carried into
  // March.
  const Case cases[] = {
      {"2024-05-01T12:00:00Z", noon},
      {"2024-05-01T12:00:00.123Z", noon + 123},
      {"2024-05-01T12:00:00.1234567Z", noon + 123},
      {"2024-05-01 12:00:00", noon},
      {"2024-05-01T12:00Z", noon},
      {"2024-05-01T13:30:00+01:30", noon},
      {"2024-05-01T10:00:00-0200", noon},
      {"2024-05-01", noon - 12 * 3600 * 1000},
      {"1969-12-31T23:59:59.999Z", -1},
      {"2024-02-30T00:00:00Z", std::nullopt},
      {"2024-05-01T24:00:00Z", std::nullopt},
      {"2024-05-01T12:00:00Q", std::nullopt},
      {"2024-5-1", std::nullopt},
      {"2024-05-01T12:00:00.Z", std::nullopt},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseIsoUtc(c.text);
    // Stops on a mismatch, so that c.ms is known to hold a value when it is dereferenced below.
    ASSERT_EQ(parsed.has_value(), c.ms.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(ToUnixMilliseconds(*parsed), *c.ms) << c.text;
    }
  }
}

TEST(IsoTime, FormatsWithMillisecondsAndReadsBack) {
  // The negative counts catch rounding towards zero: -86400001 is one millisecond more than a day
  // before the epoch and belongs to 30 December 1969.
  for (std::int64_t ms : {0LL, 1714564800123LL, -1LL, -86400001LL, 7258118400000LL}) {
    const UtcTime time = FromUnixMilliseconds(ms);
    const std::string text = FormatIsoUtc(time);
    EXPECT_EQ(ParseIsoUtc(text), time) << text;
    EXPECT_EQ(JsonDateTimeValue(MakeJsonDateTime(time)), time) << text;
  }
  EXPECT_EQ(FormatIsoUtc(FromUnixMilliseconds(-1)), "1969-12-31T23:59:59.999Z");
  EXPECT_EQ(FormatIsoUtc(FromUnixMilliseconds(1714564800123)), "2024-05-01T12:00:00.123Z");
  EXPECT_FALSE(JsonDateTimeValue(Json("2024-05-01")).has_value());
}

TEST(IsoTime, TimesBeyondTheClockAreClampedInOrder) {
  const auto first = ParseIsoUtc("0001-01-01T00:00:00Z");
  const auto last = ParseIsoUtc("9999-12-31T23:59:59.9999999Z");
  ASSERT_TRUE(first && last);
  EXPECT_LT(*first, FromUnixMilliseconds(-5'000'000'000'000));
  EXPECT_GT(*last, FromUnixMilliseconds(9'000'000'000'000));
  // The extreme counts must land on the same ends as years 1 and 9999.
  EXPECT_EQ(FromUnixMilliseconds(std::numeric_limits<std::int64_t>::max()), *last);
  EXPECT_EQ(FromUnixMilliseconds(std::numeric_limits<std::int64_t>::min()), *first);
}

TEST(TimeSpan, ReadsAndWritesTheDayClockForm) {
  using namespace std::chrono;
  struct Case {
    const char* text;
    std::optional<nanoseconds> span;
    const char* written;  // how the span is written back (null: as given)
  };
  // A lone number counts days, and two parts are hours and minutes. Single-digit clock parts are
  // refused, as in 1:2:3, and 999999 days is more than 64-bit nanoseconds can hold.
  const Case cases[] = {
      {"00:00:00", nanoseconds(0), nullptr},
      {"01:30:00", hours(1) + minutes(30), nullptr},
      {"1.02:03:04.5000000", days(1) + hours(2) + minutes(3) + seconds(4) + milliseconds(500), nullptr},
      {"-00:00:01", -seconds(1), nullptr},
      {"00:00:00.0000001", nanoseconds(100), nullptr},
      {"3", days(3), "3.00:00:00"},
      {"12:45", hours(12) + minutes(45), "12:45:00"},
      {"2.5:00:00", std::nullopt, nullptr},
      {"24:00:00", std::nullopt, nullptr},
      {"00:60:00", std::nullopt, nullptr},
      {"1:2:3", std::nullopt, nullptr},
      {"999999.00:00:00", std::nullopt, nullptr},
      {"", std::nullopt, nullptr},
      {"-", std::nullopt, nullptr},
      {"1h", std::nullopt, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseTimeSpan(c.text);
    ASSERT_EQ(parsed.has_value(), c.span.has_value());
    if (!parsed) continue;
    EXPECT_EQ(*parsed, *c.span);
    EXPECT_EQ(FormatTimeSpan(*parsed), c.written ? c.written : c.text);
  }
  // The lowest 64-bit count has no positive counterpart, so negating it before formatting would
  // overflow. 2^63 nanoseconds are a little over 106751 days.
  EXPECT_EQ(FormatTimeSpan(nanoseconds::min()).substr(0, 7), "-106751");
}

}  // namespace
}  // namespace mg::test
