// The player's progress survives a restart: the whole application, wired as the executable
// wires it, runs twice on one data folder.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/contracts/Currencies.h"
#include "core/contracts/IWallet.h"
#include "core/contracts/MoneyExt.h"
#include "core/contracts/MoneyFactory.h"
#include "platform/log/Log.h"
#include "services/saves/LocalSaveWorker.h"
#include "services/saves/SaveSignals.h"
#include "services/saves/SaveWriteQueue.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace mg::test {
namespace {

/// Upper bound on the frames a step may take; packing runs on a worker, so a write lands a few
/// frames after its save was taken.
constexpr int kFrameLimit = 100000;

class SaveRestart : public Scenario {
 protected:
  /// Frames until `count` saves have been written in this run.
  bool RunUntilWritten(std::uint64_t count) {
    for (int i = 0; i < kFrameLimit && Queue().WrittenCount() < count; ++i) Frame();
    return Queue().WrittenCount() >= count;
  }
  IWallet& Wallet() { return *app->Context()->Get<IWallet>(); }
  SaveWriteQueue& Queue() { return *app->Context()->Get<SaveWriteQueue>(); }
  Amount Gems() { return Wallet().GetAmountOf(Stars::Instance()); }
  /// Adds gems the way a paying caller does: the wallet requests no save, the caller does.
  void AddGems(int amount) {
    Wallet().Add(MoneyExt::Of<Stars>(amount), "SaveRestartTest");
    app->Context()->Get<SaveRequested>()->Dispatch(SaveType::OnThisFrame);
  }
  int Errors() const { return log.CountAt(LogLevel::Error) + log.CountAt(LogLevel::Exception); }
};

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SaveRestart, FirstStartWritesTheSaveAndTheNextStartRestoresTheWallet) {
  const auto saveFile = dataDir / LocalSaveWorker::FileName;
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_TRUE(log.Contains("Performing first startup"));
  EXPECT_TRUE(log.Contains("No save: starting as a new player"));
  // The first save of a start is taken in the update the game started in.
  ASSERT_TRUE(RunUntilWritten(1));
  EXPECT_TRUE(std::filesystem::exists(saveFile));

  const Amount startingGems = Gems();
  EXPECT_GT(startingGems, Amount(0)) << "a new player starts with the configured gems";
  AddGems(25);
  ASSERT_TRUE(RunUntilWritten(2));
  const Amount gemsAtQuit = Gems();
  EXPECT_EQ(gemsAtQuit, startingGems + Amount(25));
  StopGame();
  EXPECT_EQ(Errors(), 0);

  log.Clear();
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_TRUE(log.Contains("Performing usual startup"));
  EXPECT_FALSE(log.Contains("starting as a new player"));
  EXPECT_EQ(Gems(), gemsAtQuit);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SaveRestart, ASaveTakenJustBeforeQuitIsWrittenAtQuit) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  ASSERT_TRUE(RunUntilWritten(1));
  Wallet().Spend(MoneyExt::Of<Stars>(5), "SaveRestartTest");  // spending requests the save itself
  const Amount gemsAtQuit = Gems();
  // The late update takes the save; it is written only once a later frame runs the posted write...
  Frame();
  ASSERT_EQ(Queue().Pending(), 1u);
  // ...and no later frame comes: the quit must write it.
  StopGame();
  EXPECT_TRUE(log.Contains("Wrote 1 save(s) still on their way at quit"));

  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_EQ(Gems(), gemsAtQuit);
}

TEST_F(SaveRestart, AnUnreadableSaveIsKeptAsideAndTheNextSaveReplacesIt) {
  const std::string garbage(300, '\x5a');
  {
    std::ofstream out(dataDir / LocalSaveWorker::FileName, std::ios::binary);
    out << garbage;
  }
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_TRUE(log.Contains("No readable save: starting as a new player"));
  ASSERT_TRUE(RunUntilWritten(1));
  StopGame();

  std::vector<std::string> files = FilesIn(dataDir);
  auto corrupt = std::find_if(files.begin(), files.end(),
                              [](const std::string& name) { return name.rfind("save.dat.corrupt-", 0) == 0; });
  ASSERT_NE(corrupt, files.end()) << "the unreadable file is kept under a name nothing deletes";
  EXPECT_EQ(ReadAll(dataDir / *corrupt), garbage);

  log.Clear();
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_TRUE(log.Contains("Performing usual startup"));
  EXPECT_FALSE(log.Contains("starting as a new player"));
}

}  // namespace
}  // namespace mg::test
