/*
 * Tests two helpers whose results follow the current language: the readable form of a time span,
 * whose unit letters come from the table, and the font lookup, which swaps in a twin for Cyrillic
 * languages. Both need a prepared table, so each test sets up its folder first.
 */
#include <gtest/gtest.h>

#include "TableFolder.h"
#include "services/localization/LocalizedExtensions.h"
#include "services/localization/LocalizedFontsView.h"

namespace mg::test {
namespace {

// Only the unit letters are needed. The settings leave out the icons, which these tests never ask
// for.
constexpr const char* kTable =
    "Key,English,Russian\n"
    "timerHoursShort,h,ч\n"
    "timerMinutesShort,m,м\n"
    "timerSecondsShort,s,с\n";
constexpr const char* kSettings = R"({"Items": [{"Language": "English"}, {"Language": "Russian"}]})";

TimeSpan Seconds(std::int64_t s) { return TimeSpan(s * TicksPerSecond); }

TEST(ToReadableFormatTest, Cases) {
  TableFolder folder(kTable, kSettings);
  folder.Prepare(HostLanguage::English);
  struct Case {
    std::int64_t seconds;
    bool showZeroes;
    bool forceSeconds;
    const char* text;
  };
  // 3907 seconds are 1 hour, 5 minutes and 7 seconds; beside hours the seconds appear only when
  // forced. Zero seconds after minutes are hidden unless showZeroes is set, yet zero minutes after
  // hours stay. Hours do not roll over into days, so 90000 gives 25h, and zero or negative spans
  // show 1s.
  const Case cases[] = {
      {3907, false, false, "1h 5m"}, {3907, false, true, "1h 5m 7s"}, {300, false, false, "5m"},
      {300, true, false, "5m 0s"},   {307, false, false, "5m 7s"},    {0, false, false, "1s"},
      {30, false, false, "30s"},     {59, false, false, "59s"},       {90000, false, false, "25h 0m"},
      {-5, false, false, "1s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalizedExtensions::ToReadableFormat(Seconds(c.seconds), c.showZeroes, c.forceSeconds), c.text)
        << c.seconds;
  }
  L10n::SwitchLanguageTo(HostLanguage::Russian);
  EXPECT_EQ(LocalizedExtensions::ToReadableFormat(Seconds(3907)), "1ч 5м");
}

TEST(LocalizedFontsViewTest, CyrillicLanguagesTakeTheTwin) {
  TableFolder folder(kTable, kSettings);
  // One font has a twin and "Fonts/Body" has none, so the latter must come back unchanged even in
  // Russian. The same object is asked before and after the switch, so the language has to be read
  // at each call.
  const LocalizedFontsView fonts(std::vector<FontSubstitution>{{"Fonts/Title", "Fonts/TitleCyrillic"}});
  folder.Prepare(HostLanguage::English);
  EXPECT_EQ(fonts.GetLocalizedFont("Fonts/Title"), "Fonts/Title");
  L10n::SwitchLanguageTo(HostLanguage::Russian);
  EXPECT_EQ(fonts.GetLocalizedFont("Fonts/Title"), "Fonts/TitleCyrillic");
  EXPECT_EQ(fonts.GetLocalizedFont("Fonts/Body"), "Fonts/Body");
}

}  // namespace
}  // namespace mg::test
