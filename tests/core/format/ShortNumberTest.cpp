/*
 * Checks the shortening of large numbers to a few digits and a postfix. A value is divided by 1000
 * until it rounds to less than 1000, and the number of divisions picks the postfix. Integers,
 * single-precision values and currency amounts use different digits and precision, so the same
 * value can read differently in each. The tables pin those differences, along with negative,
 * infinite and not-a-number input.
 */
#include "core/format/ShortNumber.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/format/TextExtensions.h"

namespace mg::test {
namespace {

TEST(ShortNumber, CountsAndDamageTable) {
  struct Case {
    std::int64_t value;
    const char* count;    // 32-bit and 64-bit forms
    const char* single;   // single-precision form
  };
  // Counts keep up to three significant digits and drop trailing zeros, so 12345 gives 12.3k and
  // 1000 gives 1k. The single-precision form keeps one decimal. Negative values are not shortened
  // at all.
  const Case cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1000, "1k", "1.0k"},
      {1234, "1.23k", "1.2k"},
      {1125, "1.12k", "1.1k"},       // 1.125f is an exact tie: to the even digit
      {1135, "1.13k", "1.1k"},       // 1.135f is stored below 1.135
      {12345, "12.3k", "12.3k"},
      {123456, "123k", "123.5k"},
      {999499, "999k", "999.5k"},
      {999500, "0.999M", "1.0M"},     // 999.5 rounds to 1000 (even), 0.9995f lies below 0.9995
      {999999, "1M", "1.0M"},
      {1000000, "1M", "1.0M"},
      {2500000000LL, "2.5B", "2.5B"},
      {-5000, "-5000", "-5000"},
      {std::numeric_limits<std::int64_t>::max(), "9.22E", "9.2E"},
  };
  const NumberCulture& inv = NumberCulture::Invariant();
  for (const auto& c : cases) {
    EXPECT_EQ(ToShortString(c.value, inv), c.count) << c.value;
    EXPECT_EQ(ToShortString(float(c.value), inv), c.single) << c.value;
    // The int overload is tried only with values it can hold, since narrowing a larger one would
    // format a different number.
    if (c.value >= std::numeric_limits<int>::min() && c.value <= std::numeric_limits<int>::max()) {
      EXPECT_EQ(ToShortString(int(c.value), inv), c.count) << c.value;
    }
  }
  EXPECT_EQ(ToShortString(std::numeric_limits<int>::max(), inv), "2.15B");
  EXPECT_EQ(ToShortString(std::numeric_limits<int>::min(), inv), "-2147483648");
}

TEST(ShortNumber, SinglePrecisionEdges) {
  const NumberCulture& inv = NumberCulture::Invariant();
  EXPECT_EQ(ToShortString(std::numeric_limits<float>::infinity(), inv), "Infinity");
  // Unscaled values pass through an integer: not-a-number becomes 0, fractions are cut towards
  // zero, and negative infinity ends at the smallest 64-bit value. Positive infinity gets a word
  // instead.
  EXPECT_EQ(ToShortString(std::nanf(""), inv), "0");
  EXPECT_EQ(ToShortString(999.9f, inv), "999");
  EXPECT_EQ(ToShortString(-999.9f, inv), "-999");
  EXPECT_EQ(ToShortString(-std::numeric_limits<float>::infinity(), inv),
            std::to_string(std::numeric_limits<std::int64_t>::min()));
  EXPECT_EQ(ToShortString(std::numeric_limits<float>::max(), inv), "340.3Dd");  // 12 divisions
}

TEST(ShortNumber, CommaCulture) {
  NumberCulture comma;
  comma.DecimalSeparator = ",";
  EXPECT_EQ(ToShortString(1234, comma), "1,23k");
  EXPECT_EQ(ToShortString(1234.0f, comma), "1,2k");
  EXPECT_EQ(ShortNumberTwoDecimals(1234.0, comma), "1,23k");
}

TEST(ShortNumber, CurrencyAmountTable) {
  struct Case {
    double value;
    const char* expected;
  };
  // Scaled amounts keep two decimals, while amounts below 1000 are cut to whole numbers, so -0.5
  // gives "0" without a sign. 999999 divides to 999.999, which rounds to 1000, so it is divided
  // again and reads 1.00M. 999499 rounds to 999 and stays at 999.50k. At 1e48 the postfixes run
  // out and the text becomes "Infinity".
  const Case cases[] = {
      {0, "0"},           {999, "999"},         {999.7, "999"},       {-1500, "-1500"},
      {-0.5, "0"},        {1000, "1.00k"},      {1234, "1.23k"},      {1500000, "1.50M"},
      {999999, "1.00M"},  {999999.6, "1.00M"},  {999499, "999.50k"},  {1005, "1.00k"},
      {1125, "1.12k"},    {1135, "1.14k"},      {1e44, "100.00Ff"},   {1e45, "1.00Gg"},
      {1e48, "Infinity"}, {std::numeric_limits<double>::infinity(), "Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortNumberTwoDecimals(c.value, NumberCulture::Invariant()), c.expected) << c.value;
}

// The two rules differ only in precision: the same value can take a different
// number of divisions.
TEST(ShortNumber, ScalesInTheirOwnPrecision) {
  // 999.999625 rounds to 1000 and forces a second division, whereas 999.4999 below rounds to 999
  // and stops after one.
  auto single = ScaleShortNumberSingle(999999.6f);  // the float is 999999.625
  EXPECT_EQ(single.Divisions, 2);
  auto dbl = ScaleShortNumberDouble(999499.9);
  EXPECT_EQ(dbl.Divisions, 1);
  EXPECT_DOUBLE_EQ(dbl.Value, 999.4999);
  EXPECT_EQ(dbl.Postfix(), "k");
  // Infinity never gets smaller, so the number of postfixes has to end the loop. It stops at 16
  // divisions, one past the last postfix, where Postfix() is empty.
  auto inf = ScaleShortNumberDouble(std::numeric_limits<double>::infinity());
  EXPECT_EQ(inf.Divisions, 16);
  EXPECT_TRUE(inf.PastLastPostfix());
  EXPECT_EQ(inf.Postfix(), "");
}

TEST(ShortNumber, RoundHalfEven) {
  // Ties go to the even neighbour, unlike std::round, which would give 1 here and 3 for 2.5. The
  // scaling depends on this at 999.5, which becomes 1000. Just above a tie, rounding is ordinary.
  EXPECT_EQ(RoundHalfEven(0.5), 0.0);
  EXPECT_EQ(RoundHalfEven(1.5), 2.0);
  EXPECT_EQ(RoundHalfEven(2.5), 2.0);
  EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
  EXPECT_EQ(RoundHalfEven(2.5000001), 3.0);
}

}  // namespace
}  // namespace mg::test
