/*
 * Pins the exact text that the formatting helpers give for time spans, camel-case names and
 * containers, and the enum values that text parses back into. Each test compares literal input
 * with literal output, so separators, padding and letter case are part of the contract. Fruit and
 * its DescribeEnum table supply the names for the parsing tests. Failed parsing is seen in two
 * ways, through the returned zero value and through a message caught from std::cout.
 */
#include "core/format/TextExtensions.h"

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

namespace mg::test {
// Plum is 4, so that Apple and Plum combine to 5, a value with no enumerator of its own.
enum class Fruit { None = 0, Apple = 1, Pear = 2, Plum = 4 };
constexpr auto DescribeEnum(Fruit) {
  using enum Fruit;
  return EnumNames<Fruit>({{None, "None"}, {Apple, "Apple"}, {Pear, "Pear"}, {Plum, "Plum"}});
}
namespace {

using namespace std::chrono_literals;

TEST(TimeString, Table) {
  struct Case {
    TimeSpan span;
    const char* expected;
  };
  // The two largest units are shown and the rest is cut off, not rounded: 59.99 s stays "59s" and
  // 7.9 s gives "07s". The first unit is padded only in the seconds row.
  const Case cases[] = {
      {std::chrono::duration_cast<TimeSpan>(24h), "1d 00h"},
      {std::chrono::duration_cast<TimeSpan>(24h + 23h + 10min), "1d 23h"},
      {std::chrono::duration_cast<TimeSpan>(2h + 5min), "2h 05m"},
      {std::chrono::duration_cast<TimeSpan>(90s), "1m 30s"},
      {std::chrono::duration_cast<TimeSpan>(59990ms), "59s"},
      {std::chrono::duration_cast<TimeSpan>(7900ms), "07s"},
      {TimeSpan(0), "00s"},
      {std::chrono::duration_cast<TimeSpan>(-5500ms), "-05s"},
      {std::chrono::duration_cast<TimeSpan>(-2h), "00s"},  // a negative span takes the seconds row
      {std::chrono::duration_cast<TimeSpan>(24h * 400), "400d 00h"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeString(c.span), c.expected) << c.span.count();
  EXPECT_EQ(TimeString(std::chrono::duration<double>(7.9)), "07s");
}

TEST(CamelCase, UnderscoredUpper) {
  EXPECT_EQ(CamelCaseToUnderscoredUpper("camelCaseText"), "CAMEL_CASE_TEXT");
  // Every capital after the first starts a new word here, even inside a run, while a digit does
  // not: "level2Boss" breaks only before the B.
  EXPECT_EQ(CamelCaseToUnderscoredUpper("UIElementName"), "U_I_ELEMENT_NAME");
  EXPECT_EQ(CamelCaseToUnderscoredUpper("level2Boss"), "LEVEL2_BOSS");
  EXPECT_EQ(CamelCaseToUnderscoredUpper(""), "");
}

TEST(CamelCase, Readable) {
  EXPECT_EQ(CamelCaseToReadable("UIElementName"), "UI Element Name");
  EXPECT_EQ(CamelCaseToReadable("playerEndMove"), "player End Move");
  EXPECT_EQ(CamelCaseToReadable("level2"), "level 2");
  // The existing space is kept and another is added before it, hence two in the result.
  EXPECT_EQ(CamelCaseToReadable("ab c"), "ab  c");
  EXPECT_EQ(CamelCaseToReadable("ABC"), "ABC");
  EXPECT_EQ(CamelCaseToReadable(""), "");
  EXPECT_EQ(CamelCaseToReadable("new\xC3\x89tat"), "new \xC3\x89tat");  // never splits a character
}

TEST(AsString, SequencesAndLists) {
  std::list<int> sequence{1, 2, 3};
  EXPECT_EQ(AsString(sequence), "1,2,3");
  EXPECT_EQ(AsString(std::list<int>{}), "");
  std::vector<std::optional<int>> withMissing{1, std::nullopt, 3};
  // A vector gets brackets and ", ", a list bare commas. An empty element leaves its place blank,
  // so positions can still be counted.
  EXPECT_EQ(AsString(withMissing), "[1, , 3]");
  EXPECT_EQ(AsString(std::vector<int>{}), "[]");
  const std::vector<int>* missing = nullptr;
  EXPECT_EQ(AsString(missing), "null");
  std::vector<std::shared_ptr<std::string>> texts{std::make_shared<std::string>("a"), nullptr};
  EXPECT_EQ(AsString(texts), "[a, ]");
  std::list<double> doubles{0.5, 2.0};
  EXPECT_EQ(AsString(doubles), "0.5,2");
}

TEST(TryParseEnum, NamesNumbersAndFailures) {
  EXPECT_EQ(TryParseEnum<Fruit>("Pear"), Fruit::Pear);
  EXPECT_EQ(TryParseEnum<Fruit>(" Plum "), Fruit::Plum);
  EXPECT_EQ(TryParseEnum<Fruit>("2"), Fruit::Pear);
  // 1 | 4 gives 5, compared as int because no Fruit has that value.
  EXPECT_EQ(int(TryParseEnum<Fruit>("Apple, Plum")), 5);
  EXPECT_EQ(EnumFromName<Fruit>("plum"), Fruit::Plum);  // the readers' lookup shares the one table

  std::ostringstream captured;
  auto* old = std::cout.rdbuf(captured.rdbuf());
  const Fruit lower = TryParseEnum<Fruit>("pear");  // case-sensitive
  const Fruit empty = TryParseEnum<Fruit>("");
  const Fruit junk = TryParseEnum<Fruit>("12x");
  // The old buffer must go back before captured is destroyed, or std::cout would keep a dangling
  // pointer.
  std::cout.rdbuf(old);
  EXPECT_EQ(lower, Fruit::None);
  EXPECT_EQ(empty, Fruit::None);
  EXPECT_EQ(junk, Fruit::None);
  EXPECT_NE(captured.str().find("Requested value 'pear' was not found."), std::string::npos);
}

}  // namespace
}  // namespace mg::test
