// Checks of the shipped text table and language settings: every key the game
// looks up is there in every offered language, placeholders agree with English,
// and every character is one the game's font draws.
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "platform/text/Utf8.h"
#include "services/localization/CsvReader.h"
#include "services/localization/L10n.h"
#include "services/localization/Localization.h"

namespace mg::test {
namespace {

// Keys the code and the layouts look up by name (prefix-built keys spelled out).
const char* const kRequiredKeys[] = {
    // notifications
    "notification_return_day_1_title", "notification_return_day_1_body", "notification_return_day_3_title",
    "notification_return_day_3_body", "notification_return_day_7_title", "notification_return_day_7_body",
    // countdown, picker, loading
    "timerHoursShort", "timerMinutesShort", "timerSecondsShort", "langNameEnglish", "langNameGerman",
    "langNameFrench", "langNameRussian", "loadingTip1",
    // start screen, HUDs and run windows
    "idPlay", "idContinue", "idNewGame", "idComplete", "idBestScore", "idBest", "idContinueCost",
    "idMedalAwardedDescription", "idHeadstartDescription", "idPlayerID",
    // abilities and boosters ("id" + currency name, + "Description")
    "idFreeze", "idAddKey", "idDestroyBotLineHeader", "idHalveLifeHeader", "idFreeFreeze", "idFreeFreezeDescription",
    "idFreeHalveLives", "idFreeHalveLivesDescription", "idFreeKey", "idFreeKeyDescription", "idFreeDestroyBottomLine",
    "idFreeDestroyBottomLineDescription",
    // daily goals and in-run rewards
    "idTurnGoal", "idKillGoal", "idMergeGoal", "idBossDefeated", "idCubesDestroyed", "idGemsCollected",
    "idDefenderCreated",
    // shop
    "idCollect", "idIAPFailedDescription", "idIAPDuplicateTransaction",
    // month names and abbreviations (the English invariant forms are the keys)
    "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
    "December", "Jan", "Feb", "Mar", "Apr", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// What DejaVu Sans draws of the scripts the table uses.
bool InFont(char32_t c) {
  // The ranges are inclusive and leave out control characters: a line break (U+000A) inside a text
  // fails, as does the euro sign (U+20AC). Cyrillic П (U+041F) falls in the third range, and the
  // dashes, curly quotes and ellipsis fall in the fourth.
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0x17F) || (c >= 0x400 && c <= 0x45F) ||
         (c >= 0x2010 && c <= 0x2026) || c == 0x202F || c == 0x2030;
}

std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  DecodeUtf8(text, out);
  return out;
}

// Collects the distinct placeholders of a text. Order and repetition are lost on purpose, as a
// translation may reorder them: "{1} of {0}, {1}" gives the set {"{0}", "{1}"}. The format part is
// kept, so "{0}" and "{0:N0}" count as different.
std::set<std::string> Placeholders(const std::string& text) {
  // Needs at least one digit after the brace, so "{name}" is not matched; the optional format runs
  // to the first closing brace. Static, so the pattern is compiled once.
  static const std::regex pattern(R"(\{\d+(:[^}]*)?\})");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.insert(it->str());
  return found;
}

class LockitTableTest : public ::testing::Test {
 protected:
  // Reads the raw table with CsvReader instead of Localization, so the tests can look at single
  // cells and source lines. A fatal failure in SetUp makes GoogleTest skip the test body, so
  // rows_.front() is reached only with a header row present.
  void SetUp() override {
    rows_ = CsvReader().Read(Resources(MG_SOURCE_DIR "/resources").LoadText(L10n::LocKitName));
    ASSERT_FALSE(rows_.empty());
  }
  // The first row is the header; the rest are data rows that carry their source line number.
  std::vector<CsvRow> rows_;
};

TEST_F(LockitTableTest, EveryRowIsCompleteAndConsistent) {
  const std::vector<std::string>& header = rows_.front().Cells;
  // Column 0 holds the key and column 1 English, the reference for placeholders, so three columns
  // mean at least one translation.
  ASSERT_GE(header.size(), 3u);
  EXPECT_EQ(header[1], "English");
  std::set<std::string> keys;
  for (std::size_t r = 1; r < rows_.size(); ++r) {
    const CsvRow& row = rows_[r];
    // A row without cells, or whose first cell begins with '=', is left out of every check below,
    // the duplicate check included. A row whose first cell is blank is not skipped and counts as a
    // key.
    if (row.Cells.empty() || row.Cells[0].starts_with('=')) continue;
    const std::string& key = row.Cells[0];
    SCOPED_TRACE("line " + std::to_string(row.Line) + " " + key);
    // insert reports false in second when the key was seen before; the check is not fatal, so one
    // run lists all duplicates up to the first row of the wrong length.
    EXPECT_TRUE(keys.insert(key).second) << "duplicate key";
    // Fatal, because the loops below index the row by the header's columns and a short row would
    // be read past its end.
    ASSERT_EQ(row.Cells.size(), header.size()) << "every language needs its text";
    const std::set<std::string> english = Placeholders(row.Cells[1]);
    // Starts at English itself: its placeholder comparison is trivially true, but its text must
    // also be non-empty and drawable.
    for (std::size_t column = 1; column < header.size(); ++column) {
      const std::string& text = row.Cells[column];
      EXPECT_FALSE(text.empty()) << header[column];
      EXPECT_EQ(Placeholders(text), english) << header[column];
      for (char32_t c : CodePoints(text)) EXPECT_TRUE(InFont(c)) << header[column] << " U+" << std::hex << int(c);
    }
  }
}

TEST_F(LockitTableTest, EveryOfferedLanguageLoadsWithEveryRequiredKey) {
  L10n::Install(std::make_shared<Localization>(std::make_shared<Resources>(MG_SOURCE_DIR "/resources")));
  L10n::Instance().SetDeviceLanguage(HostLanguage::English);
  // Opened before Prepare, so warnings from loading the table count as well as those from the
  // lookups in the loop.
  LogCapture log;
  L10n::Prepare();
  const std::vector<HostLanguage> languages = L10n::GetSupportedLanguages();
  EXPECT_THAT(languages, ::testing::Contains(HostLanguage::English));
  EXPECT_GE(languages.size(), 3u);
  for (HostLanguage language : languages) {
    SCOPED_TRACE(std::string(ToString(language)));
    L10n::SwitchLanguageTo(language);
    // Reading the language back shows that the switch took effect; otherwise the key checks below
    // would test the previous language again.
    EXPECT_EQ(L10n::Current(), language) << "the table has no column for an offered language";
    // Find answers null for a missing key, so absence shows directly and no text has to be
    // compared.
    for (const char* key : kRequiredKeys) EXPECT_NE(L10n::Texts().Find(key), nullptr) << key;
    // Every offered language needs its own name in the picker, so a newly offered one is checked
    // here even if kRequiredKeys has not been extended.
    EXPECT_NE(L10n::Texts().Find("langName" + std::string(ToString(language))), nullptr);
    EXPECT_GE(L10n::GetAllWithPrefix("loadingTip").size(), 3u);
  }
  EXPECT_EQ(log.CountAt(LogLevel::Warning) + log.CountAt(LogLevel::Error), 0);
  // The installed table is shared by the whole process, so it is taken out before the next test.
  L10n::Install(nullptr);
}

TEST_F(LockitTableTest, RussianPluralsResolve) {
  L10n::Install(std::make_shared<Localization>(std::make_shared<Resources>(MG_SOURCE_DIR "/resources")));
  L10n::Instance().SetDeviceLanguage(HostLanguage::Russian);
  L10n::Prepare();
  ASSERT_EQ(L10n::Current(), HostLanguage::Russian);
  // The three numbers cover the three Russian forms: 21 ends in 1 and takes the singular, 3 takes
  // the form for 2 to 4, and 50 takes the form for many. 21 also shows that the last digit
  // decides, not whether the number is one.
  EXPECT_EQ(L10n::Localize("idKillGoal", 21), "Уничтожь 21 блок");
  EXPECT_EQ(L10n::Localize("idKillGoal", 3), "Уничтожь 3 блока");
  EXPECT_EQ(L10n::Localize("idKillGoal", 50), "Уничтожь 50 блоков");
  L10n::Install(nullptr);
}

}  // namespace
}  // namespace mg::test
