/*
 * Exercises a typed preference that reads its entry from a PreferencesStore when it is
 * constructed, keeps the value in the object and writes through to the store on each set. The
 * tests plant raw entries under the "local:" key, build a value over them, then compare the value,
 * the stored entry and what the listener heard. The fixture keeps the store on an in-memory
 * storage that outlives it. Restart swaps the store for a new one on that storage, so whatever is
 * read afterwards must have been saved.
 */
#include "core/prefs/PrefsStoredValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/storage/PreferencesStore.h"

namespace mg::test {
namespace {

enum class Difficulty { Easy, Medium, Hard };
// The text paired with a member is what the store holds for it: setting Difficulty::Hard leaves
// "Hard" under the key.
constexpr auto DescribeEnum(Difficulty) {
  using enum Difficulty;
  return EnumNames<Difficulty>({{Easy, "Easy"}, {Medium, "Medium"}, {Hard, "Hard"}});
}

class PrefsStoredValueTest : public ::testing::Test {
 protected:
  /// A new store object over the same data folder, as after the game restarts.
  PreferencesStore& Restart() {
    // The storage is all that the old and the new store share, so entries must be saved to it
    // before the swap.
    store->Save();
    // The new store reads the storage before the old one is destroyed. Values still bound to the
    // old store must not be used after this.
    store = std::make_unique<PreferencesStore>(storage);
    return *store;
  }

  // Declared before the store, which is built on it and so has to be destroyed first.
  MemoryFileStorage storage;
  std::unique_ptr<PreferencesStore> store = std::make_unique<PreferencesStore>(storage);
};

TEST_F(PrefsStoredValueTest, NewValueWritesItsDefaultAndTellsTheListenerOnce) {
  std::vector<bool> heard;
  PrefsStoredValue<bool> music(*store, "music", [&](bool value) { heard.push_back(value); }, false);

  EXPECT_EQ(music.FullKey(), "local:music");
  EXPECT_EQ(store->GetString("local:music"), "False");
  EXPECT_FALSE(music.Value());
  EXPECT_EQ(heard, std::vector<bool>{false});
  // The bare name stays unused; only the prefixed key gets an entry.
  EXPECT_FALSE(store->HasKey("music"));
}

TEST_F(PrefsStoredValueTest, StoredBoolIsTrueOnlyForTheExactTextTrue) {
  struct Case {
    const char* stored;
    bool expected;
  };
  for (const Case& c : {Case{"True", true}, Case{"true", false}, Case{"TRUE", false}, Case{"False", false},
                        Case{"1", false}, Case{"", false}, Case{"True ", false}}) {
    store->SetString("local:flag", c.stored);
    // With a default of true, a false result can only come from the stored text.
    PrefsStoredValue<bool> flag(*store, "flag", true);
    EXPECT_EQ(flag.Value(), c.expected) << "stored \"" << c.stored << "\"";
    EXPECT_EQ(store->GetString("local:flag"), c.stored) << "reading must not rewrite the entry";
  }
}

TEST_F(PrefsStoredValueTest, EachKindIsStoredInItsFormAndReadBackAfterARestart) {
  {
    // The inner scope ends these values before Restart destroys the store they refer to.
    PrefsStoredValue<bool> flag(*store, "flag", false);
    PrefsStoredValue<int> counter(*store, "counter", 5);
    PrefsStoredValue<Difficulty> difficulty(*store, "difficulty", Difficulty::Easy);
    PrefsStoredValue<std::string> language(*store, "language", std::string("English"));
    flag.Value(true);
    // Zero differs from the default of 5, so reading 0 back shows that a stored zero is not taken
    // for a missing entry.
    counter.Value(0);
    difficulty.Value(Difficulty::Hard);
    language.Value("Deutsch");

    EXPECT_EQ(store->GetString("local:flag"), "True");
    // The fallback of -1 would show up here if the entry were missing or not an integer.
    EXPECT_EQ(store->GetInt("local:counter", -1), 0);
    EXPECT_EQ(store->GetString("local:difficulty"), "Hard");
    EXPECT_EQ(store->GetString("local:language"), "Deutsch");
  }

  PreferencesStore& restarted = Restart();
  // Each default differs from the value written above, so a value that was not read from the store
  // fails the checks.
  PrefsStoredValue<bool> flag(restarted, "flag", false);
  PrefsStoredValue<int> counter(restarted, "counter", 5);
  PrefsStoredValue<Difficulty> difficulty(restarted, "difficulty", Difficulty::Easy);
  PrefsStoredValue<std::string> language(restarted, "language", std::string("English"));
  EXPECT_TRUE(flag.Value());
  EXPECT_EQ(counter.Value(), 0);
  EXPECT_EQ(difficulty.Value(), Difficulty::Hard);
  EXPECT_EQ(language.Value(), "Deutsch");
}

TEST_F(PrefsStoredValueTest, DefaultsWrittenAtCreationSurviveARestart) {
  { PrefsStoredValue<Difficulty> difficulty(*store, "difficulty", Difficulty::Medium); }
  // The defaults differ on purpose: Medium can only come from the entry that the first object
  // wrote when it was created.
  PrefsStoredValue<Difficulty> difficulty(Restart(), "difficulty", Difficulty::Easy);
  EXPECT_EQ(difficulty.Value(), Difficulty::Medium);
}

TEST_F(PrefsStoredValueTest, EveryWriteStoresAndTellsTheListenerEvenWhenUnchanged) {
  int calls = 0;
  PrefsStoredValue<bool> music(*store, "music", [&](bool) { ++calls; }, true);
  ASSERT_EQ(calls, 1);

  // The entry is changed behind the object's back, so "True" can return only if setting an equal
  // value still writes.
  store->SetString("local:music", "changed elsewhere");
  music.Value(true);
  EXPECT_EQ(store->GetString("local:music"), "True");
  store->SetString("local:music", "changed elsewhere");
  music.Value(true);
  EXPECT_EQ(store->GetString("local:music"), "True");
  // One call at creation and one for each of the two writes.
  EXPECT_EQ(calls, 3);
}

TEST_F(PrefsStoredValueTest, ValuesAreReadOnlyWhenMade) {
  PrefsStoredValue<int> first(*store, "runs", 0);
  PrefsStoredValue<int> second(*store, "runs", 0);
  first.Value(7);
  // The second object keeps the 0 it read when made, although the store now holds 7. Two live
  // objects on one key do not follow each other.
  EXPECT_EQ(second.Value(), 0);
  PrefsStoredValue<int> third(*store, "runs", 0);
  EXPECT_EQ(third.Value(), 7);
}

TEST_F(PrefsStoredValueTest, EnumNamesAreMatchedWithLetterCase) {
  store->SetString("local:difficulty", "Medium");
  EXPECT_EQ(PrefsStoredValue<Difficulty>(*store, "difficulty", Difficulty::Easy).Value(), Difficulty::Medium);
}

TEST_F(PrefsStoredValueTest, StoredEnumTextNamingNoMemberFallsBackToTheDefaultAndIsRepaired) {
  // A later build may rename a member; the player's game must still start.
  for (const char* stored : {"medium", "Impossible", ""}) {
    store->SetString("local:difficulty", stored);
    // A fresh capture in each pass, so the single error counted below belongs to this stored text.
    LogCapture log;
    std::vector<Difficulty> heard;
    PrefsStoredValue<Difficulty> difficulty(
        *store, "difficulty", [&](Difficulty value) { heard.push_back(value); }, Difficulty::Hard);
    EXPECT_EQ(difficulty.Value(), Difficulty::Hard) << stored;
    // The listener hears the fallback once, not the unusable text.
    EXPECT_EQ(heard, std::vector<Difficulty>{Difficulty::Hard});
    EXPECT_EQ(store->GetString("local:difficulty"), "Hard");
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("local:difficulty"));
  }
}

TEST_F(PrefsStoredValueTest, AnIntEntryHoldingTextReadsAsTheDefault) {
  // The text "12" is not converted to a number; an int value needs an entry stored as an int, so
  // the default of 3 wins.
  store->SetString("local:counter", "12");
  EXPECT_EQ(PrefsStoredValue<int>(*store, "counter", 3).Value(), 3);
}

TEST_F(PrefsStoredValueTest, ListenerCanBeLeftOut) {
  // An empty listener is accepted, and both the creation and the write below have to work without
  // one.
  PrefsStoredValue<std::string> language(*store, "language", PrefsStoredValue<std::string>::Listener{}, "English");
  language.Value("Français");
  EXPECT_EQ(store->GetString("local:language"), "Français");
}

}  // namespace
}  // namespace mg::test
