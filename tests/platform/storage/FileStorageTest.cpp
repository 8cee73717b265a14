/*
 * Holds disk and in-memory storage to one contract, then tests what is particular to each. The
 * contract tests run once per storage kind through a factory and cover reading, writing, moving,
 * linking, appending and the refusal of paths that leave the folder. The memory storage can also
 * fail chosen operations, stop at a chosen change and restart as if after a killed process or a
 * power loss. Those tests show which content survives and that an atomic write never leaves a
 * half-written file.
 */
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/storage/DiskFileStorage.h"
#include "platform/storage/MemoryFileStorage.h"

namespace mg::test {
namespace {

// Turns literal text into the byte container that the storage calls take.
Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The same contract holds for the disk and its in-memory twin.
struct StorageKind {
  // Names the kind in test names and failure output.
  const char* name;
  // Builds a fresh storage for each test. The path is the root folder, which the memory kind
  // ignores.
  std::function<std::unique_ptr<IFileStorage>(const std::filesystem::path&)> make;
};

// GoogleTest finds this by its name and uses it to print the parameter; without it, failure output
// would show raw bytes.
void PrintTo(const StorageKind& kind, std::ostream* out) { *out << kind.name; }

class FileStorageContract : public ::testing::TestWithParam<StorageKind> {
 protected:
  // The root lies one level below the temporary folder, so a path that escaped through ".." would
  // land where the test can look for it.
  void SetUp() override { storage = GetParam().make(folder.Path() / "data"); }
  // Declared before the storage and therefore removed after it.
  TempFolder folder;
  std::unique_ptr<IFileStorage> storage;
};

TEST_P(FileStorageContract, WritesReadsListsAndDeletes) {
  EXPECT_FALSE(storage->Exists("save.dat"));
  storage->Write("save.dat", B("first"));
  storage->WriteText("logs/analytics.jsonl", "{}\n");
  EXPECT_TRUE(storage->Exists("save.dat"));
  // Exists answers for folders as well; this one was made by the write of the file inside it.
  EXPECT_TRUE(storage->Exists("logs"));
  EXPECT_EQ(storage->Read("save.dat"), B("first"));
  EXPECT_EQ(storage->ReadText("logs/analytics.jsonl"), "{}\n");
  storage->Write("save.dat", B("second, longer than the first"));
  EXPECT_EQ(storage->ReadText("save.dat"), "second, longer than the first");
  // A file of no bytes is a real file: it reads as empty and is listed, where a missing one
  // throws.
  storage->Write("empty", {});
  EXPECT_TRUE(storage->Read("empty").empty());

  // Sorted by name and one level deep: "logs" is listed, the file in it is not.
  EXPECT_EQ(storage->List(), (std::vector<std::string>{"empty", "logs", "save.dat"}));
  EXPECT_EQ(storage->List("logs"), std::vector<std::string>{"analytics.jsonl"});
  // A missing folder lists as empty, unlike a missing file, which throws when read.
  EXPECT_TRUE(storage->List("nowhere").empty());

  EXPECT_TRUE(storage->Delete("save.dat"));
  // Deleting what is not there reports false instead of throwing.
  EXPECT_FALSE(storage->Delete("save.dat"));
  EXPECT_FALSE(storage->Exists("save.dat"));
  try {
    storage->Read("save.dat");
    FAIL() << "reading a missing file must throw";
  } catch (const StorageError& error) {
    EXPECT_TRUE(error.IsNotFound());
    EXPECT_EQ(error.Path(), "save.dat");
    EXPECT_NE(std::string(error.what()).find("save.dat"), std::string::npos);
  }
}

TEST_P(FileStorageContract, MovesCopiesAndLinksReplaceTheTarget) {
  storage->WriteText("save.dat", "A");
  storage->WriteText("save.dat.bak", "Z");
  // The target already exists here. A plain POSIX link call refuses that, so the storage has to
  // replace the name itself.
  storage->HardLink("save.dat", "save.dat.bak");
  EXPECT_EQ(storage->ReadText("save.dat.bak"), "A");
  // No helper name may stay behind in the folder.
  EXPECT_FALSE(storage->Exists("save.dat.bak.link-tmp"));

  // Writing a name makes a new file: the other name keeps the old content.
  storage->WriteText("save.dat.tmp", "B");
  storage->Move("save.dat.tmp", "save.dat");
  storage->FsyncFolder();
  EXPECT_EQ(storage->ReadText("save.dat"), "B");
  EXPECT_EQ(storage->ReadText("save.dat.bak"), "A");
  EXPECT_FALSE(storage->Exists("save.dat.tmp"));
  storage->WriteText("save.dat", "C");
  EXPECT_EQ(storage->ReadText("save.dat.bak"), "A");

  // Neither folder of the target exists yet; Copy makes both.
  storage->Copy("save.dat", "copy/of/save");
  EXPECT_EQ(storage->ReadText("copy/of/save"), "C");
  storage->WriteAtomic("save.dat", B("D"));
  EXPECT_EQ(storage->ReadText("save.dat"), "D");
  // The atomic write goes through this temporary name, which must be gone once it succeeds.
  EXPECT_FALSE(storage->Exists("save.dat.tmp"));

  EXPECT_THROW(storage->Move("missing", "save.dat"), StorageError);
  EXPECT_THROW(storage->Copy("missing", "other"), StorageError);
  EXPECT_THROW(storage->HardLink("missing", "other"), StorageError);
  EXPECT_EQ(storage->ReadText("save.dat"), "D") << "a failed move leaves the target alone";
}

TEST_P(FileStorageContract, AppendsAtTheEndMakingTheFileAndItsFolders) {
  storage->Append("analytics/a.jsonl", B("one\n"));
  storage->Append("analytics/a.jsonl", B("two\n"));
  EXPECT_EQ(storage->ReadText("analytics/a.jsonl"), "one\ntwo\n");
  // Appending nothing is allowed and leaves the content as it was.
  storage->Append("analytics/a.jsonl", {});
  EXPECT_EQ(storage->ReadText("analytics/a.jsonl"), "one\ntwo\n");
  EXPECT_THROW(storage->Append("../outside", B("x")), StorageError);
}

TEST_P(FileStorageContract, NoPathLeavesTheFolder) {
  // Besides absolute paths and "..", this refuses spellings that would stay inside, such as "a//b"
  // or "a/./b", so that a file has one name only. A backslash is refused too, although POSIX
  // treats it as an ordinary character.
  const char* unsafe[] = {"", "/etc/passwd", "../outside", "a/../../outside", "a/./b", "./a", "a//b", "a/",
                          "..", "a\\..\\b"};
  for (const char* path : unsafe) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(IsSafeStoragePath(path));
    EXPECT_THROW(storage->Exists(path), StorageError);
    EXPECT_THROW(storage->Read(path), StorageError);
    EXPECT_THROW(storage->Write(path, B("x")), StorageError);
    EXPECT_THROW(storage->WriteAtomic(path, B("x")), StorageError);
    EXPECT_THROW(storage->Delete(path), StorageError);
    // Makes sure the source exists, so the three errors below can come only from the target path.
    storage->WriteText("inside", "1");
    EXPECT_THROW(storage->Move("inside", path), StorageError);
    EXPECT_THROW(storage->Copy("inside", path), StorageError);
    EXPECT_THROW(storage->HardLink("inside", path), StorageError);
  }
  try {
    storage->Read("../outside");
  } catch (const StorageError& error) {
    // A refused path has its own code, so callers can tell it from a missing file.
    EXPECT_EQ(error.Code(), std::errc::invalid_argument);
  }
  // Dots are refused only when they make up a whole path part: "a..b" and "..hidden" are ordinary
  // names.
  for (const char* path : {"save.dat", "a/b/c.json", "..hidden", "a..b", "file.", ".prefs"})
    EXPECT_TRUE(IsSafeStoragePath(path)) << path;
  // Nothing was made beside the data folder.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "outside"));
}

// The last lambda ends each test's name in "Disk" or "Memory". GoogleTest accepts only letters,
// digits and underscores there, so a new kind's name must keep to them.
INSTANTIATE_TEST_SUITE_P(
    Storages, FileStorageContract,
    ::testing::Values(StorageKind{"Disk", [](const std::filesystem::path& root) -> std::unique_ptr<IFileStorage> {
                                    return std::make_unique<DiskFileStorage>(root);
                                  }},
                      StorageKind{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<IFileStorage> {
                                    return std::make_unique<MemoryFileStorage>();
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DiskFileStorage, HardLinksShareTheFileAndMissingFoldersAreMade) {
  TempFolder folder;
  // Neither "deep" nor "data" exists beforehand.
  DiskFileStorage storage(folder.Path() / "deep" / "data");
  storage.WriteText("save.dat", "A");
  storage.HardLink("save.dat", "save.dat.bak");
  struct stat info {};
  ASSERT_EQ(::stat((storage.Root() / "save.dat.bak").c_str(), &info), 0);
  // Two links on one file prove that the backup is a second name for the same data and not a copy.
  EXPECT_EQ(info.st_nlink, 2u);

  std::ofstream(folder.Path() / "deep" / "plain-file") << "x";
  // A root path already taken by a plain file is reported by the constructor, before any
  // operation.
  EXPECT_THROW(DiskFileStorage(folder.Path() / "deep" / "plain-file"), StorageError);
  EXPECT_THROW(storage.Read("."), StorageError);
}

TEST(MemoryFileStorage, FailedWritesThrowAndLeaveNoFile) {
  MemoryFileStorage storage;
  storage.PutText("prefs.json", "old");
  storage.FailNextWrite();
  try {
    storage.WriteText("prefs.json", "new");
    FAIL() << "the write must fail";
  } catch (const StorageError& error) {
    EXPECT_EQ(error.Code(), std::errc::no_space_on_device);
  }
  // A failed plain write loses the old content as well. Data that must survive a failure needs
  // WriteAtomic.
  EXPECT_FALSE(storage.Exists("prefs.json"));
  storage.WriteText("prefs.json", "new");
  EXPECT_EQ(storage.ReadText("prefs.json"), "new") << "only the next write fails";

  // The last argument is how many reads fail: two throw and the third succeeds.
  storage.FailNext(StorageOp::Read, std::make_error_code(std::errc::io_error), 2);
  EXPECT_THROW(storage.Read("prefs.json"), StorageError);
  EXPECT_THROW(storage.Read("prefs.json"), StorageError);
  EXPECT_EQ(storage.ReadText("prefs.json"), "new");

  storage.FailNext(StorageOp::Move);
  EXPECT_THROW(storage.Move("prefs.json", "other"), StorageError);
  // The source of a failed move stays in place with its content.
  EXPECT_EQ(storage.ReadText("prefs.json"), "new");
}

// Follows the POSIX rule that a new, replaced or deleted name is durable only after its folder has
// been synced.
TEST(MemoryFileStorage, NamesReachTheDiskOnlyWhenTheFolderIsFlushed) {
  MemoryFileStorage storage;
  // PutText places content that counts as already on disk, whereas WriteText needs a flush to
  // survive a power loss.
  storage.PutText("kept", "durable");
  storage.WriteText("new", "written");
  storage.WriteText("kept", "rewritten");
  storage.WriteText("logs/line", "in a subfolder");

  // Restart returns a separate storage and leaves this one usable, so one state can be restarted
  // under both kinds of crash.
  auto lost = storage.Restart(CrashKind::PowerLoss);
  EXPECT_FALSE(lost->Exists("new"));
  // The rewrite was not flushed, so the name goes back to the content it had before.
  EXPECT_EQ(lost->ReadText("kept"), "durable");
  auto killed = storage.Restart(CrashKind::ProcessKill);
  EXPECT_EQ(killed->ReadText("new"), "written") << "a killed process loses nothing the system was given";
  EXPECT_EQ(killed->ReadText("kept"), "rewritten");

  storage.FsyncFolder();
  lost = storage.Restart(CrashKind::PowerLoss);
  EXPECT_EQ(lost->ReadText("new"), "written");
  EXPECT_EQ(lost->ReadText("kept"), "rewritten");
  EXPECT_FALSE(lost->Exists("logs/line")) << "each folder is flushed on its own";
  storage.FsyncFolder("logs");
  EXPECT_TRUE(storage.Restart(CrashKind::PowerLoss)->Exists("logs/line"));

  // A deletion is a change of names too: after a power loss the file is back until the folder is
  // flushed.
  storage.Delete("new");
  EXPECT_TRUE(storage.Restart(CrashKind::PowerLoss)->Exists("new"));
  storage.FsyncFolder();
  EXPECT_FALSE(storage.Restart(CrashKind::PowerLoss)->Exists("new"));
}

TEST(MemoryFileStorage, ACrashFreezesTheFolderAndStopsEveryLaterCall) {
  MemoryFileStorage storage;
  // Lets one change complete and interrupts the one after it.
  storage.CrashAfter(1);
  storage.WriteText("first", "complete");
  EXPECT_THROW(storage.WriteText("second", "0123456789"), StorageError);
  EXPECT_TRUE(storage.Crashed());
  EXPECT_THROW(storage.Read("first"), StorageError);
  EXPECT_THROW(storage.Exists("first"), StorageError);
  EXPECT_THROW(storage.WriteText("third", "x"), StorageError);
  EXPECT_THROW(storage.FsyncFolder(), StorageError);
  // Neither the interrupted write nor the refused calls are counted.
  EXPECT_EQ(storage.ChangeCount(), 1);

  auto killed = storage.Restart(CrashKind::ProcessKill);
  EXPECT_EQ(killed->ReadText("first"), "complete");
  // Of the ten bytes "0123456789", five were written.
  EXPECT_EQ(killed->ReadText("second"), "01234") << "the interrupted write leaves its first half";
  EXPECT_FALSE(killed->Exists("third"));
  EXPECT_FALSE(killed->Crashed());
  // No folder was ever flushed, so a power loss takes even the completed first write.
  EXPECT_TRUE(storage.Restart(CrashKind::PowerLoss)->List().empty());
}

// The property the save and the preferences rely on: whatever moment the crash comes, the file
// holds the old or the new content, whole.
TEST(MemoryFileStorage, AnAtomicWriteSurvivesACrashAtEveryStep) {
  for (CrashKind kind : {CrashKind::ProcessKill, CrashKind::PowerLoss}) {
    // Has no upper bound: the crash point moves one change later each round until a write gets
    // through, so the loop still covers every step if WriteAtomic gains one.
    for (int step = 0;; ++step) {
      MemoryFileStorage storage;
      storage.PutText("prefs.json", "old content");
      // Set after PutText and on a fresh storage, so the steps are counted within WriteAtomic.
      storage.CrashAfter(step);
      bool finished = true;
      try {
        storage.WriteAtomic("prefs.json", B("new content, somewhat longer"));
      } catch (const StorageError&) {
        finished = false;
      }
      auto after = storage.Restart(kind);
      const std::string text = after->ReadText("prefs.json");
      SCOPED_TRACE(testing::Message() << "crash after " << step << " steps");
      // Checked after every crash point. An empty, missing or partial file would fail here.
      EXPECT_TRUE(text == "old content" || text == "new content, somewhat longer") << text;
      if (finished) {
        EXPECT_EQ(text, "new content, somewhat longer");
        // The order carries the guarantee: the new content is complete under a temporary name
        // before the move replaces the old one, and the flush then makes the new name durable.
        EXPECT_EQ(storage.Operations(),
                  (std::vector<std::string>{"Write prefs.json.tmp", "Move prefs.json.tmp prefs.json", "FsyncFolder "}));
        break;
      }
    }
  }
}

TEST(MemoryFileStorage, DamageHitsEveryNameOfTheContent) {
  MemoryFileStorage storage;
  storage.PutText("save.dat", "ABCD");
  storage.HardLink("save.dat", "save.dat.bak");
  // The same bytes in a file of its own, to show that damage follows shared content and not equal
  // content.
  storage.PutText("copy", "ABCD");
  // Flips bit 0 of the byte at index 1: 'B' is 0x42 and becomes 0x43, which is 'C'.
  storage.FlipBit("save.dat", 1, 0);
  EXPECT_EQ(storage.ReadText("save.dat"), "ACCD");
  EXPECT_EQ(storage.ReadText("save.dat.bak"), "ACCD");
  EXPECT_EQ(storage.ReadText("copy"), "ABCD");
  storage.Truncate("save.dat", 2);
  EXPECT_EQ(storage.ReadText("save.dat"), "AC");
  // Damage changes the stored content itself, so it outlasts a power loss without any flush.
  EXPECT_EQ(storage.Restart(CrashKind::PowerLoss)->ReadText("save.dat"), "AC");
  // Two bytes are left after the truncation, so index 9 is out of range and throws.
  EXPECT_THROW(storage.FlipBit("save.dat", 9), StorageError);
  // Counts names, not contents: the two linked names are separate entries beside "copy".
  EXPECT_EQ(storage.Snapshot().size(), 3u);
}

}  // namespace
}  // namespace mg::test
