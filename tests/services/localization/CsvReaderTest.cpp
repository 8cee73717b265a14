/*
 * Checks how CSV text becomes rows of cells, at two levels. ReadLine splits a single line and is
 * covered by a table of named cases; Read works on a whole text, where a quoted cell may run over
 * several lines, blank lines vanish and each row remembers the line it started on.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "services/localization/CsvReader.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;
using Cells = std::vector<std::string>;

// Keeps only the cells of each row, so tests that do not care about line numbers can compare plain
// nested vectors.
std::vector<Cells> CellsOf(std::string_view text) {
  std::vector<Cells> out;
  for (const CsvRow& row : CsvReader().Read(text)) out.push_back(row.Cells);
  return out;
}

struct LineCase {
  const char* name;
  const char* line;
  Cells cells;
};

class CsvLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CsvLineTest, SplitsCells) { EXPECT_EQ(CsvReader().ReadLine(GetParam().line), GetParam().cells); }

// Inside a quoted cell a quote makes the next character literal: in "a"bc" the second quote passes
// b through and the last one closes, giving abc. Empty cells are dropped only at the end of a
// line, so a line of commas has none left. The name becomes part of the test's name and must be
// unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvLineTest,
    ::testing::Values(
        LineCase{"plain", "key,Hello,Hallo", {"key", "Hello", "Hallo"}},
        LineCase{"quoted_with_comma", R"(key,"Hello, you",x)", {"key", "Hello, you", "x"}},
        LineCase{"doubled_quote", R"(key,"Say ""hi""")", {"key", "Say \"hi\""}},
        LineCase{"quote_escapes_next_char", R"(key,"a"bc")", {"key", "abc"}},
        LineCase{"quote_inside_unquoted_stays", R"(key,5" screen,x)", {"key", "5\" screen", "x"}},
        LineCase{"empty_middle_cell", "key,,Hallo", {"key", "", "Hallo"}},
        LineCase{"trailing_empty_dropped", "key,Hello,,", {"key", "Hello"}},
        LineCase{"quoted_empty_trailing_dropped", R"(key,Hello,"")", {"key", "Hello"}},
        LineCase{"commas_only", ",,,", {}},
        LineCase{"quoted_last_cell", R"(key,"end")", {"key", "end"}},
        LineCase{"key_only", "key", {"key"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReaderTest, QuotedCellSpansLinesWithLineFeedAndDoubledQuote) {
  const auto rows = CsvReader().Read("key,English\r\nmulti,\"first line\r\nsays \"\"hi\"\"\"\r\nnext,after\r\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[1].Cells, ElementsAre("multi", "first line\nsays \"hi\""));
  EXPECT_EQ(rows[1].Line, 2);
  EXPECT_THAT(rows[2].Cells, ElementsAre("next", "after"));
  EXPECT_EQ(rows[2].Line, 4);
}

TEST(CsvReaderTest, EmptyLinesAreSkippedButKeptInsideQuotedCells) {
  EXPECT_EQ(CellsOf("a,b\n\n\r\nc,\"x\n\ny\"\n"), (std::vector<Cells>{{"a", "b"}, {"c", "x\n\ny"}}));
}

// Unlike a blank line, a line of commas still yields a row, though an empty one.
TEST(CsvReaderTest, LineOfCommasGivesRowWithoutCells) {
  EXPECT_EQ(CellsOf("a,b\n,,,\nc,d"), (std::vector<Cells>{{"a", "b"}, {}, {"c", "d"}}));
}

TEST(CsvReaderTest, UnclosedQuoteDropsTheRestAndWarns) {
  LogCapture log;
  const auto rows = CellsOf("a,b\nc,\"never closed\nd,e\nf,g\n");
  EXPECT_EQ(rows, (std::vector<Cells>{{"a", "b"}}));
  EXPECT_TRUE(log.Contains("line 2"));
}

TEST(CsvReaderTest, ByteOrderMarkAndMissingFinalNewline) {
  // The three leading bytes are the UTF-8 byte order mark; left in place, they would become part
  // of the first header cell.
  EXPECT_EQ(CellsOf("\xEF\xBB\xBFkey,English\nk,v"), (std::vector<Cells>{{"key", "English"}, {"k", "v"}}));
  EXPECT_TRUE(CsvReader().Read("").empty());
}

TEST(CsvReaderTest, OtherDelimiter) {
  CsvConfig config;
  config.Delimiter = ';';
  EXPECT_EQ(CsvReader(config).ReadLine("k;\"a;b\";c,d"), (Cells{"k", "a;b", "c,d"}));
}

}  // namespace
}  // namespace mg::test
