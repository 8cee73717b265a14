// The save on the real disk: two starts in a new data folder, and a writer process killed while it
// writes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/storage/DiskFileStorage.h"
#include "SaveTestSupport.h"

namespace mg::test {
namespace {

class DiskFolder {
 public:
  DiskFolder() {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string; its final
    // text is the folder's real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "mg-saves-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    path = pattern;
  }
  ~DiskFolder() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

TEST(DiskSave, TwoStartsInANewDataFolder) {
  DiskFolder folder;
  {
    // The data subfolder does not exist yet, so the storage has to make it.
    DiskFileStorage storage(folder.path / "data");
    SaveWorld world(storage);
    world.Start();
    world.LateUpdate();
    // 50 starting stars minus 5 leaves the 45 that the second start must find.
    world.wallet->Spend(world.money->Create<Stars>(5), "ability");
    world.LateUpdate();
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path / "data" / "save.dat"));
  DiskFileStorage storage(folder.path / "data");
  SaveWorld world(storage);
  world.Start();
  EXPECT_FALSE(world.injector.Get<SaveHolder>()->FirstLogin());
  EXPECT_EQ(world.wallet->GetAmountOf(Stars::Instance()), Amount(45));
}

TEST(DiskSave, AWriterKilledMidWriteLeavesAReadableSave) {
  DiskFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    DiskFileStorage storage(folder.path);
    SaveWorld world(storage);
    world.Start();
    world.LateUpdate();
    // The loop has no way out but _exit, so the child cannot fall through into the parent's half
    // of the test.
    for (int round = 1;; ++round) {
      world.wallet->Add(world.money->Create<Stars>(1), "tick");
      world.progress.ScheduleSave();
      world.LateUpdate();
      // Sent after round 20 was saved: 50 + 20 = 70 stars, the lower bound checked at the end.
      if (round == 20) {
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
      }
    }
  }
  ::close(ready[1]);
  char byte = 0;
  // Blocks until the child reports. The parent has closed its writing end, so a child that dies
  // early gives end of file, 0 instead of 1, rather than a hang.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(ready[0]);
  // Shows that the child was still running when it was killed and had not left through _exit.
  ASSERT_TRUE(WIFSIGNALED(status));

  DiskFileStorage storage(folder.path);
  SaveWorld world(storage);
  world.Start();
  EXPECT_FALSE(world.injector.Get<SaveHolder>()->FirstLogin());
  EXPECT_GE(world.wallet->GetAmountOf(Stars::Instance()), Amount(70));
}

}  // namespace
}  // namespace mg::test
