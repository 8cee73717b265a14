#include "platform/text/CsFormat.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

struct DoubleCase {
  double value;
  const char* spec;
  const char* expected;
};

// Standard formats round the exact binary value; an exact tie goes to the even digit.
TEST(CsFormat, DoublesWithStandardSpecifiers) {
  const DoubleCase cases[] = {
      {1.5, "F2", "1.50"},        {1.005, "F2", "1.00"},     {1.015, "F2", "1.01"},
      {0.125, "F2", "0.12"},      {0.375, "F2", "0.38"},     {2.5, "F0", "2"},
      {3.5, "F0", "4"},           {0.5, "F0", "0"},          {9.25, "F1", "9.2"},
      {9.75, "F1", "9.8"},        {9.05, "F1", "9.1"},       {9.45, "F1", "9.4"},
      {-1.5, "F1", "-1.5"},       {-0.001, "F2", "-0.00"},   {1234.5678, "F", "1234.57"},
      {0.0, "F2", "0.00"},        {1e21, "F0", "1000000000000000000000"},
      {1.125, "G3", "1.12"},      {1.135, "G3", "1.14"},     {12.345, "G3", "12.3"},
      {999.5, "G3", "1E+03"},     {1234.5, "G4", "1234"},    {0.0001234, "G3", "0.000123"},
      {0.00001234, "G3", "1.23E-05"}, {2.0, "G3", "2"},      {100.0, "G3", "100"},
      {1234.5678, "N2", "1,234.57"}, {-1234567.0, "N0", "-1,234,567"}, {0.5, "N0", "0"},
      {0.5, "P0", "50 %"},        {0.125, "P0", "12 %"},     {0.135, "P1", "13.5 %"},
      {-0.25, "P0", "-25 %"},     {1.0, "P2", "100.00 %"},
      {1234.5678, "E2", "1.23E+003"}, {1234.5678, "e3", "1.235e+003"}, {0.0, "E1", "0.0E+000"},
      {12.345, "C", "\xC2\xA4" "12.35"}, {-3.0, "C0", "(\xC2\xA4" "3)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CsFormatValue(c.value, c.spec), c.expected) << c.value << " " << c.spec;
  }
}

// The default text is the shortest that reads back to the same value.
TEST(CsFormat, DefaultTextIsShortestRoundTrip) {
  EXPECT_EQ(CsFormat("{0}", 0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(CsFormat("{0}", 0.1f), "0.1");
  EXPECT_EQ(CsFormat("{0}", 1.5f), "1.5");
  EXPECT_EQ(CsFormat("{0}", 2.0), "2");
  EXPECT_EQ(CsFormat("{0}", -60.0), "-60");
  EXPECT_EQ(CsFormat("{0}", -0.0), "-0");
  EXPECT_EQ(CsFormat("{0}", 1e16), "10000000000000000");
  EXPECT_EQ(CsFormat("{0}", 1e17), "1E+17");
  EXPECT_EQ(CsFormat("{0}", 16777216.0f), "16777216");
  EXPECT_EQ(CsFormat("{0}", 1e10f), "1E+10");
  EXPECT_EQ(CsFormat("{0}", 0.0001), "0.0001");
  EXPECT_EQ(CsFormat("{0}", 0.00001), "1E-05");
  EXPECT_EQ(CsFormat("{0}", std::numeric_limits<double>::max()), "1.7976931348623157E+308");
  EXPECT_EQ(CsFormat("{0}", std::numeric_limits<float>::max()), "3.4028235E+38");
  EXPECT_EQ(CsFormat("{0:R}", 1.1), "1.1");
}

TEST(CsFormat, NotANumberAndInfinities) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(CsFormat("{0}", std::nan("")), "NaN");
  EXPECT_EQ(CsFormat("{0:F2}", inf), "Infinity");
  EXPECT_EQ(CsFormat("{0:G3}", -inf), "-Infinity");
  EXPECT_EQ(CsFormat("{0:0.00}", std::numeric_limits<float>::infinity()), "Infinity");
}

// A float is formatted from its own exact value, not from a nearby decimal.
TEST(CsFormat, FloatsUseTheirExactValue) {
  EXPECT_EQ(CsFormat("{0:G3}", 0.9995f), "0.999");  // stored as 0.99949997...
  EXPECT_EQ(CsFormat("{0:G3}", 1.125f), "1.12");    // an exact tie, to even
  EXPECT_EQ(CsFormat("{0:F1}", 1.25f), "1.2");
  EXPECT_EQ(CsFormat("{0:F2}", 0.1f), "0.10");
  EXPECT_EQ(CsFormat("{0:F10}", 0.1f), "0.1000000015");
}

TEST(CsFormat, Integers) {
  struct Case {
    long long value;
    const char* spec;
    const char* expected;
  };
  const Case cases[] = {
      {42, "", "42"},         {-42, "D4", "-0042"},  {7, "D2", "07"},       {123, "D2", "123"},
      {1234567, "N0", "1,234,567"}, {1234, "N", "1,234.00"}, {5, "F2", "5.00"},
      {12345, "G3", "1.23E+04"},   {12355, "G4", "1.236E+04"}, {125, "G2", "1.3E+02"},
      {123, "G3", "123"},     {255, "X", "FF"},      {255, "x4", "00ff"},   {3, "P0", "300 %"},
      {12345, "E2", "1.23E+004"},  {0, "G", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsFormatValue(c.value, c.spec), c.expected) << c.value << " " << c.spec;

  EXPECT_EQ(CsFormat("{0:X}", -1), "FFFFFFFF");
  EXPECT_EQ(CsFormat("{0:X}", std::int64_t(-1)), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(CsFormat("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(CsFormat("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(CsFormat("{0:N0}", INT_MIN), "-2,147,483,648");
}

// Custom formats take 15 significant digits (7 for a float) and round those half up.
TEST(CsFormat, CustomFormats) {
  EXPECT_EQ(CsFormat("{0:0}d {1:00}h", 1, 0), "1d 00h");
  EXPECT_EQ(CsFormat("{0:00}s", 7), "07s");
  EXPECT_EQ(CsFormat("{0:00}s", -5), "-05s");
  EXPECT_EQ(CsFormat("{0:00}", 123), "123");
  EXPECT_EQ(CsFormat("{0:0.00}", 1.005), "1.01");
  EXPECT_EQ(CsFormat("{0:0.00}", 0.125), "0.13");
  EXPECT_EQ(CsFormat("{0:0.00}", 0.5f), "0.50");
  EXPECT_EQ(CsFormat("{0:0}", 2.5), "3");
  EXPECT_EQ(CsFormat("{0:0}", -0.1), "-0");
  EXPECT_EQ(CsFormat("{0:0.##}", 1.0), "1");
  EXPECT_EQ(CsFormat("{0:0.##}", 1.256), "1.26");
  EXPECT_EQ(CsFormat("{0:#,##0}", 1234567), "1,234,567");
  EXPECT_EQ(CsFormat("{0:#,##0.0}", 1234.56), "1,234.6");
  EXPECT_EQ(CsFormat("{0:#}", 0), "");
  EXPECT_EQ(CsFormat("{0:0%}", 0.25), "25%");
  EXPECT_EQ(CsFormat("{0:0,}", 12345), "12");
  EXPECT_EQ(CsFormat("{0:0 'pts'}", 5), "5 pts");
  EXPECT_EQ(CsFormat("{0:00-00}", 1234), "12-34");
}

TEST(CsFormat, CompositeTexts) {
  EXPECT_EQ(CsFormat("{0:F2}{1}", 1.2345, "k"), "1.23k");
  EXPECT_EQ(CsFormat("{0:G3}{1}", 1.23456f, "M"), "1.23M");
  EXPECT_EQ(CsFormat("{1} before {0}", "b", "a"), "a before b");
  EXPECT_EQ(CsFormat("{{0}} is {0}", 3), "{0} is 3");
  EXPECT_EQ(CsFormat("}}{{"), "}{");
  EXPECT_EQ(CsFormat("[{0,5}|{0,-5}]", 42), "[   42|42   ]");
  EXPECT_EQ(CsFormat("[{0,6:F1}]", 3.14159), "[   3.1]");
  EXPECT_EQ(CsFormat("{0} {1} {2}", true, 'x', std::string("s")), "True x s");
  EXPECT_EQ(CsFormat("{0:F2}", "text ignores it"), "text ignores it");
  EXPECT_EQ(CsFormat("no items"), "no items");
  EXPECT_EQ(CsFormat("{0}{0}", 1), "11");
}

struct Named {
  std::string ToString() const { return "named"; }
};

TEST(CsFormat, TypesWithToString) { EXPECT_EQ(CsFormat("<{0}>", Named{}), "<named>"); }

TEST(CsFormat, BadTextsThrowFormatError) {
  const char* bad[] = {"{", "}", "{0", "{a}", "{1}", "{0,}", "{0:F2", "{0:{}", "x}y", "{ 0}", "{-1}"};
  for (const char* text : bad) EXPECT_THROW(CsFormat(text, 1), FormatError) << text;
  EXPECT_THROW(CsFormat("{0:D2}", 1.5), FormatError);  // D is for integers
  EXPECT_THROW(CsFormat("{0:R}", 5), FormatError);
  EXPECT_THROW(CsFormat("{0:Z}", 5), FormatError);
  EXPECT_THROW(CsFormat("{0:0;-0}", 5), FormatError);
  EXPECT_THROW(CsFormat("{0:F100}", 5.0), FormatError);
  try {
    CsFormat("{2}", 1);
    FAIL();
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("{2}"), std::string::npos);
  }
}

TEST(CsFormat, OtherCultures) {
  NumberCulture comma;
  comma.DecimalSeparator = ",";
  comma.GroupSeparator = ".";
  EXPECT_EQ(CsFormatIn(comma, "{0:G3}{1}", 1.234f, "k"), "1,23k");
  EXPECT_EQ(CsFormatIn(comma, "{0:N2}", 1234.5), "1.234,50");
  EXPECT_EQ(CsFormatIn(comma, "{0:0.00}", 0.5), "0,50");
  EXPECT_EQ(CsFormat("{0:F1}", 0.5), "0.5");  // the invariant culture stays

  EXPECT_EQ(CurrentNumberCulture()->DecimalSeparator, ".");
  SetCurrentNumberCulture(comma);
  EXPECT_EQ(CurrentNumberCulture()->DecimalSeparator, ",");
  SetCurrentNumberCulture(NumberCulture{});
}

}  // namespace
}  // namespace mg::test
