#include "platform/storage/PreferencesStore.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/log/Log.h"
#include "platform/reflect/IsoTime.h"
#include "platform/storage/DiskFileStorage.h"
#include "platform/storage/MemoryFileStorage.h"

namespace mg::test {
namespace {

PreferencesStore::Clock FixedClock() {
  return [] { return FromUnixMilliseconds(1714564800123); };  // 2024-05-01T12:00:00.123Z
}

void FillSample(PreferencesStore& prefs) {
  prefs.SetString("language", "en");
  prefs.SetInt("sound", 1);
  prefs.SetInt("lowest", std::numeric_limits<int>::min());
  prefs.SetFloat("volume", 0.7f);
  prefs.SetFloat("whole", 2.0f);
  prefs.SetFloat("notANumber", std::nanf(""));
  prefs.SetString("local:text", "quotes \" and\nnew lines");
}

void ExpectSample(const PreferencesStore& prefs) {
  EXPECT_EQ(prefs.GetString("language"), "en");
  EXPECT_EQ(prefs.GetInt("sound"), 1);
  EXPECT_EQ(prefs.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(prefs.GetFloat("volume"), 0.7f);
  EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
  EXPECT_EQ(prefs.GetInt("whole", -1), -1) << "a float stays a float";
  EXPECT_TRUE(std::isnan(prefs.GetFloat("notANumber")));
  EXPECT_EQ(prefs.GetString("local:text"), "quotes \" and\nnew lines");
}

TEST(PreferencesStore, ValuesHaveKindsAndDefaults) {
  MemoryFileStorage storage;
  PreferencesStore prefs(storage);
  EXPECT_FALSE(prefs.HasKey("language"));
  EXPECT_EQ(prefs.GetString("language", "de"), "de");
  EXPECT_EQ(prefs.GetInt("sound", 5), 5);
  EXPECT_EQ(prefs.GetFloat("volume", 0.5f), 0.5f);

  prefs.SetInt("sound", 0);
  EXPECT_TRUE(prefs.HasKey("sound"));
  EXPECT_EQ(prefs.GetInt("sound", 5), 0);
  EXPECT_EQ(prefs.GetString("sound", "none"), "none") << "another kind gives the default";
  EXPECT_EQ(prefs.GetFloat("sound", 0.5f), 0.5f);
  prefs.SetString("sound", "loud");
  EXPECT_EQ(prefs.GetString("sound"), "loud");
  EXPECT_EQ(prefs.GetInt("sound", 5), 5);

  prefs.DeleteKey("sound");
  EXPECT_FALSE(prefs.HasKey("sound"));
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("a") || prefs.HasKey("b"));
}

TEST(PreferencesStore, SavedValuesSurviveARestartOnDisk) {
  TempFolder folder;
  {
    DiskFileStorage storage(folder.Path());
    PreferencesStore prefs(storage);
    FillSample(prefs);
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    prefs.SetInt("unsaved", 3);
  }
  DiskFileStorage storage(folder.Path());
  EXPECT_EQ(storage.List(), std::vector<std::string>{"prefs.json"}) << "no temporary file stays behind";
  PreferencesStore prefs(storage);
  ExpectSample(prefs);
  EXPECT_FALSE(prefs.HasKey("unsaved")) << "changes are kept only by Save";

  prefs.DeleteKey("language");
  ASSERT_TRUE(prefs.Save());
  EXPECT_FALSE(PreferencesStore(storage).HasKey("language"));
}

TEST(PreferencesStore, ASaveIsWholeAtEveryCrashPoint) {
  for (int step = 0; step < 8; ++step) {
    MemoryFileStorage storage;
    {
      PreferencesStore prefs(storage);
      prefs.SetInt("level", 1);
      ASSERT_TRUE(prefs.Save());
    }
    PreferencesStore prefs(storage);
    prefs.SetInt("level", 2);
    prefs.SetString("name", "second");
    storage.CrashAfter(step);
    LogCapture quiet;
    const bool saved = prefs.Save();

    auto restarted = storage.Restart(CrashKind::PowerLoss);
    LogCapture capture;
    PreferencesStore after(*restarted);
    SCOPED_TRACE(testing::Message() << "crash after " << step << " steps");
    EXPECT_EQ(capture.CountAt(LogLevel::Error), 0) << "the file is never found damaged";
    if (saved) {
      EXPECT_EQ(after.GetInt("level"), 2);
      EXPECT_EQ(after.GetString("name"), "second");
    } else {
      const int level = after.GetInt("level");
      EXPECT_TRUE(level == 1 || level == 2);
      EXPECT_EQ(after.HasKey("name"), level == 2);
    }
  }
}

TEST(PreferencesStore, AFailedSaveKeepsTheOldFileAndTheChanges) {
  MemoryFileStorage storage;
  PreferencesStore prefs(storage);
  prefs.SetInt("level", 1);
  ASSERT_TRUE(prefs.Save());
  prefs.SetInt("level", 2);
  storage.FailNextWrite();
  {
    LogCapture capture;
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(capture.Contains("Could not save the preferences"));
  }
  EXPECT_TRUE(prefs.HasUnsavedChanges());
  EXPECT_EQ(PreferencesStore(storage).GetInt("level"), 1);
  EXPECT_TRUE(prefs.Save()) << "the next save retries";
  EXPECT_EQ(PreferencesStore(storage).GetInt("level"), 2);
}

// A burst of saves in a batch is one write at its end; Flush is written at once all the same.
TEST(PreferencesStore, SavesInABatchBecomeOneWriteAndFlushWritesAtOnce) {
  MemoryFileStorage storage;
  PreferencesStore prefs(storage);
  const int before = storage.ChangeCount();
  {
    PreferencesStore::SaveBatch batch(prefs);
    prefs.SetString("a", "1");
    EXPECT_TRUE(prefs.Save());
    {
      PreferencesStore::SaveBatch inner(prefs);
      prefs.SetString("b", "2");
      EXPECT_TRUE(prefs.Save());
    }
    EXPECT_EQ(storage.ChangeCount(), before) << "the inner batch's end is not the burst's end";
    EXPECT_FALSE(PreferencesStore(storage).HasKey("a"));
    prefs.SetString("flag", "True");
    EXPECT_TRUE(prefs.Flush());
    const int flushed = storage.ChangeCount();
    EXPECT_GT(flushed, before);
    EXPECT_EQ(PreferencesStore(storage).GetString("flag"), "True") << "on disk before Flush returns";
    prefs.SetString("c", "3");
    EXPECT_TRUE(prefs.Save());
    prefs.SetString("d", "4");
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(storage.ChangeCount(), flushed);
  }
  const PreferencesStore reread(storage);
  EXPECT_EQ(reread.GetString("a"), "1");
  EXPECT_EQ(reread.GetString("d"), "4");
  EXPECT_FALSE(prefs.HasUnsavedChanges());

  // Nothing asked inside a batch writes nothing at its end; a change without a Save stays unsaved.
  const int settled = storage.ChangeCount();
  {
    PreferencesStore::SaveBatch batch(prefs);
    prefs.SetString("e", "5");
  }
  EXPECT_EQ(storage.ChangeCount(), settled);
  EXPECT_TRUE(prefs.HasUnsavedChanges());

  // A write that fails at the batch's end is logged and kept for the next Save.
  storage.FailNextWrite();
  {
    LogCapture capture;
    {
      PreferencesStore::SaveBatch batch(prefs);
      EXPECT_TRUE(prefs.Save());
    }
    EXPECT_TRUE(capture.Contains("Could not save the preferences"));
  }
  EXPECT_TRUE(prefs.HasUnsavedChanges());
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(PreferencesStore(storage).GetString("e"), "5");
}

// A start sets several values to what they already hold: that writes nothing, while another value,
// or the same value of another kind, is a change.
TEST(PreferencesStore, AValueSetToWhatItHoldsIsNoChange) {
  MemoryFileStorage storage;
  PreferencesStore prefs(storage);
  FillSample(prefs);
  ASSERT_TRUE(prefs.Save());
  const int settled = storage.ChangeCount();

  prefs.SetString("language", "en");
  prefs.SetInt("sound", 1);
  prefs.SetFloat("volume", 0.7f);
  EXPECT_FALSE(prefs.HasUnsavedChanges());
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(storage.ChangeCount(), settled);
  struct Case {
    const char* name;
    std::function<void()> set;
  };
  for (const Case& c : {Case{"another string", [&] { prefs.SetString("language", "de"); }},
                        Case{"an int where a float was", [&] { prefs.SetInt("whole", 2); }},
                        Case{"a string where an int was", [&] { prefs.SetString("sound", "1"); }}}) {
    SCOPED_TRACE(c.name);
    c.set();
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    ASSERT_TRUE(prefs.Save());
  }
  const PreferencesStore reread(storage);
  EXPECT_EQ(reread.GetString("language"), "de");
  EXPECT_EQ(reread.GetInt("whole"), 2);
  EXPECT_EQ(reread.GetString("sound"), "1");
}

TEST(PreferencesStore, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::string content;
  };
  const Case cases[] = {
      {"truncated", R"({"language": "en", "sou)"},
      {"not an object", R"(["language"])"},
      {"binary", std::string("\x00\xff\x13garbage", 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileStorage storage;
    storage.PutText("prefs.json", c.content);
    LogCapture capture;
    PreferencesStore prefs(storage, "prefs.json", FixedClock());
    EXPECT_FALSE(prefs.HasKey("language"));
    EXPECT_EQ(capture.CountAt(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("prefs.json.corrupt-20240501T120000Z"));
    EXPECT_EQ(storage.ReadText("prefs.json.corrupt-20240501T120000Z"), c.content);
    EXPECT_FALSE(storage.Exists("prefs.json"));

    prefs.SetString("language", "fr");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(storage.ReadText("prefs.json.corrupt-20240501T120000Z"), c.content) << "the damaged copy is never lost";
    EXPECT_EQ(PreferencesStore(storage).GetString("language"), "fr");
  }
}

TEST(PreferencesStore, KeptAsideCopiesNeverReplaceEachOther) {
  MemoryFileStorage storage;
  LogCapture quiet;
  storage.PutText("prefs.json", "first damage");
  PreferencesStore first(storage, "prefs.json", FixedClock());
  storage.PutText("prefs.json", "second damage");
  PreferencesStore second(storage, "prefs.json", FixedClock());
  EXPECT_EQ(storage.ReadText("prefs.json.corrupt-20240501T120000Z"), "first damage");
  EXPECT_EQ(storage.ReadText("prefs.json.corrupt-20240501T120000Z-1"), "second damage");
}

TEST(PreferencesStore, AReadErrorIsTreatedAsDamage) {
  MemoryFileStorage storage;
  storage.PutText("prefs.json", R"({"level": 4})");
  storage.FailNext(StorageOp::Read);
  LogCapture capture;
  PreferencesStore prefs(storage, "prefs.json", FixedClock());
  EXPECT_FALSE(prefs.HasKey("level"));
  EXPECT_EQ(storage.ReadText("prefs.json.corrupt-20240501T120000Z"), R"({"level": 4})");
}

TEST(PreferencesStore, ValuesOfUnknownKindsAreSkipped) {
  MemoryFileStorage storage;
  storage.PutText("prefs.json", R"({"ok": 3, "flag": true, "list": [1], "huge": 18446744073709551615, "f": 1.5})");
  LogCapture capture;
  PreferencesStore prefs(storage);
  EXPECT_EQ(prefs.GetInt("ok"), 3);
  EXPECT_EQ(prefs.GetFloat("f"), 1.5f);
  EXPECT_FALSE(prefs.HasKey("flag") || prefs.HasKey("list") || prefs.HasKey("huge"));
  EXPECT_EQ(capture.CountAt(LogLevel::Warning), 3);
  EXPECT_TRUE(storage.Exists("prefs.json")) << "a readable file is not kept aside";
}

}  // namespace
}  // namespace mg::test
