/*
 * Tests the static L10n front end against real files in a temporary folder. Prepare picks a
 * language from the stored choice, the device and the settings, then loads the table column for
 * it; Localize then reads from that table. Since L10n is shared by the process, the fixture
 * installs a fresh Localization for each test and removes it afterwards. The later tests need no
 * table: they cover plural resolution and the mapping of locale names to languages.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "services/localization/L10n.h"
#include "services/localization/Localization.h"
#include "services/localization/MemoryLanguageStore.h"
#include "services/localization/PrefsLanguageStore.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;

// Each row after the header holds one special case: a comment row, missing and empty cells, a key
// alone, a repeated key and plural forms. "\\n" puts a backslash and an n into the file, not a
// line break; turning it into one is the localization's work.
constexpr const char* kTable =
    "Key,English,Russian,Spanish\n"
    "=== a comment row,ignored,ignored\n"
    "hello,Hello,Привет,Hola\n"
    "onlyEnglish,Only English\n"
    "emptyRussian,Has text,,Tiene\n"
    "keyOnly\n"
    ",,,\n"
    "lines,One\\nTwo,Раз\\nДва\n"
    "loadingTipA,Tip A,Совет А\n"
    "loadingTipB,Tip B,Совет Б\n"
    "hello,Hello again,Привет снова,Hola otra vez\n"
    "apples,\"{0} [0|apple|apples]\",\"{0} [0|яблоко|яблока|яблок]\"\n";

// French is listed but disabled, and German is absent, which gives the tests two different ways
// for a language to be unavailable.
constexpr const char* kSettings = R"({"Items": [
  {"Language": "English", "Icon": "UI/Flags/English"},
  {"Language": "Russian", "Icon": "UI/Flags/Russian"},
  {"Language": "Spanish", "Icon": "UI/Flags/Spanish"},
  {"Language": "French", "Icon": "UI/Flags/French", "Disabled": true}
]})";

class L10nTest : public ::testing::Test {
 protected:
  L10nTest() {
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("mg-l10n-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "Settings");
    Write("Lockit.csv", kTable);
    Write("Settings/LocalizationSettings.json", kSettings);
    resources_ = std::make_shared<Resources>(folder_);
    store_ = std::make_shared<MemoryLanguageStore>();
    // Installing reads no table yet; L10n is not ready until Prepare, so a test may still replace
    // the files first.
    L10n::Install(std::make_shared<Localization>(resources_, store_));
  }
  ~L10nTest() override {
    // L10n is static and would otherwise keep this test's Localization alive into the next one,
    // pointing at a deleted folder.
    L10n::Install(nullptr);
    std::filesystem::remove_all(folder_);
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and can
  // be read straight away. An existing file is overwritten.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
  void PrepareFor(HostLanguage device) {
    // The device language must be set before Prepare, which consults it when nothing is stored.
    L10n::Instance().SetDeviceLanguage(device);
    L10n::Prepare();
  }

  std::filesystem::path folder_;
  std::shared_ptr<Resources> resources_;
  std::shared_ptr<MemoryLanguageStore> store_;
};

TEST_F(L10nTest, DeviceLanguageInTableIsUsedAndStored) {
  EXPECT_FALSE(L10n::IsReady());
  LogCapture log;
  PrepareFor(HostLanguage::Russian);
  EXPECT_TRUE(L10n::IsReady());
  EXPECT_EQ(L10n::Current(), HostLanguage::Russian);
  EXPECT_EQ(store_->Load(), "Russian");
  EXPECT_TRUE(log.Contains("Russian localization loaded"));
  EXPECT_EQ(L10n::Localize("hello"), "Привет снова");  // the later row wins
}

// A missing cell and an empty one differ: onlyEnglish has no Russian cell and falls back to the
// first language column, while emptyRussian has one and stays empty. A key that is not in the
// table comes back as its own text.
TEST_F(L10nTest, MissingAndEmptyCellsOfTheCurrentLanguage) {
  PrepareFor(HostLanguage::Russian);
  EXPECT_EQ(L10n::Localize("onlyEnglish"), "Only English");  // no Russian cell: the first language column
  EXPECT_EQ(L10n::Localize("emptyRussian"), "");             // present but empty
  EXPECT_EQ(L10n::Localize("keyOnly"), "keyOnly");           // a key without texts is no row
  EXPECT_EQ(L10n::Localize("=== a comment row"), "=== a comment row");
  EXPECT_EQ(L10n::Localize("lines"), "Раз\nДва");
  EXPECT_EQ(L10n::Localize("not.in.table"), "not.in.table");
  // Line breaks are unescaped even in a key that is returned for want of a text.
  EXPECT_EQ(L10n::Localize("missing\\nkey"), "missing\nkey");
}

TEST_F(L10nTest, UnsupportedDeviceLanguageStoresEnglish) {
  PrepareFor(HostLanguage::German);
  EXPECT_EQ(L10n::Current(), HostLanguage::English);
  // The fallback is stored as well, so from now on it counts as the saved choice.
  EXPECT_EQ(store_->Load(), "English");
  EXPECT_EQ(L10n::Localize("hello"), "Hello again");
}

TEST_F(L10nTest, DisabledLanguageIsNotSupported) {
  PrepareFor(HostLanguage::French);
  EXPECT_EQ(L10n::Current(), HostLanguage::English);
  EXPECT_THAT(L10n::GetSupportedLanguages(),
              ElementsAre(HostLanguage::English, HostLanguage::Russian, HostLanguage::Spanish));
  EXPECT_FALSE(L10n::IsLanguageSupported(HostLanguage::French));
}

// Support comes from the settings, the texts from the table. Spanish is offered but has no column,
// so English is shown while the store keeps Spanish, ready for a table that has it.
TEST_F(L10nTest, SupportedLanguageWithoutColumnUsesEnglishAndKeepsTheChoice) {
  Write("Lockit.csv", "Key,English,Russian\nhello,Hello,Привет\n");
  LogCapture log;
  PrepareFor(HostLanguage::Spanish);
  EXPECT_EQ(L10n::Current(), HostLanguage::English);
  EXPECT_EQ(L10n::Localize("hello"), "Hello");
  EXPECT_TRUE(log.Contains("There is no localization for Spanish language in LocKit, using default English language"));
  EXPECT_EQ(store_->Load(), "Spanish");
}

// The last step of the fallback: neither Spanish nor English is in the header, so the first
// language column is used and one error is logged.
TEST_F(L10nTest, HeaderWithoutStoredLanguageNorEnglishUsesItsFirstLanguage) {
  Write("Lockit.csv", "Key,Russian\nhello,Привет\n");
  LogCapture log;
  PrepareFor(HostLanguage::Spanish);
  EXPECT_EQ(L10n::Current(), HostLanguage::Russian);
  EXPECT_EQ(L10n::Localize("hello"), "Привет");
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

TEST_F(L10nTest, TableThatCannotBeLoadedKeepsThePreviousOne) {
  PrepareFor(HostLanguage::English);
  // A header without any language column makes Prepare throw; a missing file throws a different
  // error type. In both cases the table loaded before must stay usable.
  Write("Lockit.csv", "Key only\n");
  EXPECT_THROW(L10n::Prepare(), LocalizationError);
  std::filesystem::remove(folder_ / "Lockit.csv");
  EXPECT_THROW(L10n::Prepare(), ResourceError);
  EXPECT_TRUE(L10n::IsReady());
  EXPECT_EQ(L10n::Localize("hello"), "Hello again");
}

TEST_F(L10nTest, StoredChoiceWinsOverDeviceAndGarbageFallsBackToEnglish) {
  store_->Store("Spanish");
  PrepareFor(HostLanguage::Russian);
  EXPECT_EQ(L10n::Current(), HostLanguage::Spanish);

  // An unknown stored name leads to English, not to the device language, which is still Russian
  // here. The bad value is overwritten in the store.
  store_->Store("Klingon");
  L10n::Prepare();
  EXPECT_EQ(L10n::Current(), HostLanguage::English);
  EXPECT_EQ(store_->Load(), "English");
}

TEST_F(L10nTest, SwitchingReloadsAndStores) {
  PrepareFor(HostLanguage::English);
  L10n::SwitchLanguageTo(HostLanguage::Spanish);
  EXPECT_EQ(L10n::Current(), HostLanguage::Spanish);
  EXPECT_EQ(L10n::Localize("hello"), "Hola otra vez");
  EXPECT_EQ(store_->Load(), "Spanish");

  // A refused switch must change nothing: the checks after the catch find the current language and
  // the stored one both still Spanish.
  try {
    L10n::SwitchLanguageTo(HostLanguage::French);
    FAIL() << "expected an error";
  } catch (const LocalizationError& error) {
    EXPECT_STREQ(error.what(), "Language French is not supported");
  }
  EXPECT_EQ(L10n::Current(), HostLanguage::Spanish);
  EXPECT_EQ(store_->Load(), "Spanish");

  // Writes to the store only; the loaded texts are left alone.
  L10n::ResetStoredLanguage();
  EXPECT_EQ(store_->Load(), "English");
  EXPECT_EQ(L10n::Current(), HostLanguage::Spanish);  // until the next load
}

TEST_F(L10nTest, PrefixListAndIcons) {
  PrepareFor(HostLanguage::English);
  // The result lists the keys, not their texts.
  EXPECT_THAT(L10n::GetAllWithPrefix("loadingTip"), ElementsAre("loadingTipA", "loadingTipB"));
  EXPECT_TRUE(L10n::GetAllWithPrefix("nothing").empty());
  EXPECT_EQ(L10n::GetLanguageIcon(HostLanguage::Russian), "UI/Flags/Russian");
  EXPECT_EQ(L10n::GetLanguageIcon(HostLanguage::German), "");
}

TEST_F(L10nTest, MalformedRowsAreLoggedAndSkipped) {
  Write("Lockit.csv",
        "Key,English,Russian\n"
        "good,Good,Хорошо\n"
        "shifted,One, two,Три\n"  // an unquoted comma in a text
        ",No key,Нет\n"
        "badBytes,\xC3\x28,x\n"
        "after,After,После\n");
  LogCapture log;
  PrepareFor(HostLanguage::English);
  EXPECT_EQ(L10n::Texts().Keys(), (std::vector<std::string>{"good", "after"}));
  EXPECT_TRUE(log.Contains("line 3"));
  EXPECT_TRUE(log.Contains("line 4"));
  EXPECT_TRUE(log.Contains("line 5"));
}

// Missing settings do not make Prepare fail. With no language offered, the Russian device language
// counts as unsupported and English is loaded, although the table has a Russian column.
TEST_F(L10nTest, MissingSettingsLogAndOfferNothing) {
  std::filesystem::remove(folder_ / "Settings/LocalizationSettings.json");
  LogCapture log;
  PrepareFor(HostLanguage::Russian);
  EXPECT_TRUE(log.Contains("Error while loading settings from path Settings/LocalizationSettings"));
  EXPECT_TRUE(L10n::GetSupportedLanguages().empty());
  EXPECT_EQ(L10n::Current(), HostLanguage::English);
}

TEST_F(L10nTest, FormattedTextsWithPlurals) {
  // The number before the first bar is the index of the argument that picks the form. Russian
  // gives three forms: 1 takes the first, 3 the second, 11 the third.
  PrepareFor(HostLanguage::Russian);
  EXPECT_EQ(L10n::Localize("apples", 1), "1 яблоко");
  EXPECT_EQ(L10n::Localize("apples", 3), "3 яблока");
  EXPECT_EQ(L10n::Localize("apples", 11), "11 яблок");
  L10n::SwitchLanguageTo(HostLanguage::English);
  EXPECT_EQ(L10n::Localize("apples", 1), "1 apple");
  EXPECT_EQ(L10n::Localize("apples", 5), "5 apples");  // no many form: the few form
  // A text without placeholders may be given arguments; they are simply not used.
  EXPECT_EQ(L10n::Localize("lines", 0), "One\nTwo");
}

TEST_F(L10nTest, BadFormatTextIsShownUnfilled) {
  Write("Lockit.csv", "Key,English\nbroken,Score {0 points\n");
  PrepareFor(HostLanguage::English);
  // Captured only after loading, so the single error counted comes from Localize and not from
  // reading the table.
  LogCapture log;
  EXPECT_EQ(L10n::Localize("broken", 5), "Score {0 points");
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

// Simulates two runs of the program that share only the file storage. Each run has its own
// PreferencesStore, so the choice can reach the second one only by having been written out.
TEST_F(L10nTest, ChoiceIsKeptInThePreferencesAcrossRuns) {
  MemoryFileStorage storage;
  {
    PreferencesStore preferences(storage);
    L10n::Install(std::make_shared<Localization>(resources_, std::make_shared<PrefsLanguageStore>(preferences)));
    PrepareFor(HostLanguage::English);
    L10n::SwitchLanguageTo(HostLanguage::Russian);
    // The installed Localization holds a language store built on preferences, so it is removed
    // before preferences goes out of scope.
    L10n::Install(nullptr);
  }
  PreferencesStore preferences(storage);  // the next run reads the saved file
  EXPECT_EQ(preferences.GetString("local:Lang"), "Russian");
  L10n::Install(std::make_shared<Localization>(resources_, std::make_shared<PrefsLanguageStore>(preferences)));
  // The device says English, so ending up in Russian proves that the saved choice was read.
  PrepareFor(HostLanguage::English);
  EXPECT_EQ(L10n::Current(), HostLanguage::Russian);
  // The fixture's destructor runs only after the local preferences is gone, so the removal is done
  // here.
  L10n::Install(nullptr);
}

TEST(PluralTest, FormsByCount) {
  struct Case {
    long long n;
    const char* form;
  };
  // The last digits decide: 21 ends in 1 and takes one, 22 and 104 take few, but endings such as
  // 11 and 14 take many, which is why 111 does too. Zero and negative counts take many. No
  // language is loaded here, so the rule does not depend on the current one.
  for (const Case& c : {Case{1, "one"}, Case{2, "few"}, Case{5, "many"}, Case{11, "many"}, Case{21, "one"},
                        Case{22, "few"}, Case{0, "many"}, Case{14, "many"}, Case{104, "few"}, Case{111, "many"},
                        Case{-1, "many"}, Case{-2, "many"}}) {
    const CsFormatArg args[] = {c.n};
    EXPECT_EQ(L10n::ResolvePlurals("[0|one|few|many]", args), c.form) << c.n;
  }
}

TEST(PluralTest, ErrorsTakeTheManyForm) {
  LogCapture log;
  // Each call below meets a different problem: index 3 is past the last of three arguments, 2.5 is
  // no whole number, and "abc" is no number at all.
  const CsFormatArg args[] = {2.5, "abc", 2};
  EXPECT_EQ(L10n::ResolvePlurals("[3|one|few|many]", args), "many");
  EXPECT_TRUE(log.Contains("Number of parameters is 3, but argNumber is 3"));
  EXPECT_EQ(L10n::ResolvePlurals("[0|one|few|many]", args), "many");
  EXPECT_TRUE(log.Contains("Cannot parse argument 0, which is 2.5"));
  // The many form is wanted but only two are given, so the last one present is used.
  EXPECT_EQ(L10n::ResolvePlurals("[1|one|few]", args), "few");
  EXPECT_EQ(log.CountAt(LogLevel::Error), 3);
}

TEST(PluralTest, SeveralConstructionsAndLiteralDollars) {
  const CsFormatArg args[] = {1, 3};
  // Each construction picks by its own argument: argument 0 is 1 and gives day both times,
  // argument 1 is 3 and gives hours.
  EXPECT_EQ(L10n::ResolvePlurals("[0|day|days] and [1|hour|hours], [0|day|days]", args), "day and hours, day");
  // A form holding "$0" or "$$" is text, and resolving still ends.
  EXPECT_EQ(L10n::ResolvePlurals("[0|$0 coin|$$ coins]", args), "$0 coin");
  EXPECT_EQ(L10n::ResolvePlurals("[0|ONE|FEW|MANY]", args), "ONE");
}

TEST(HostLanguageTest, NamesAndLocales) {
  EXPECT_EQ(ToString(HostLanguage::SerboCroatian), "SerboCroatian");
  EXPECT_EQ(ParseHostLanguage("English"), HostLanguage::English);
  // Parsing is case-sensitive and reports an unknown name as nullopt instead of falling back.
  EXPECT_EQ(ParseHostLanguage("english"), std::nullopt);
  // Pins the number behind the enum entry, so a renumbering shows up here.
  EXPECT_EQ(static_cast<int>(*ParseHostLanguage("Unknown")), 43);
  EXPECT_EQ(HostLanguageFromLocale("de_DE.UTF-8"), HostLanguage::German);
  // Both the underscore and the hyphen separate language from region. Most regions are ignored,
  // but for Chinese the region or script decides between Traditional and Simplified.
  EXPECT_EQ(HostLanguageFromLocale("pt-BR"), HostLanguage::Portuguese);
  EXPECT_EQ(HostLanguageFromLocale("zh_TW.UTF-8"), HostLanguage::ChineseTraditional);
  EXPECT_EQ(HostLanguageFromLocale("zh-Hans-CN"), HostLanguage::ChineseSimplified);
  EXPECT_EQ(HostLanguageFromLocale("sr@latin"), HostLanguage::SerboCroatian);
  EXPECT_EQ(HostLanguageFromLocale("C.UTF-8"), HostLanguage::Unknown);
  EXPECT_EQ(HostLanguageFromLocale(""), HostLanguage::Unknown);
  EXPECT_EQ(HostLanguageFromLocale("xx_YY"), HostLanguage::Unknown);
  EXPECT_TRUE(IsCyrillic(HostLanguage::Ukrainian));
  EXPECT_FALSE(IsCyrillic(HostLanguage::SerboCroatian));
}

}  // namespace
}  // namespace mg::test
