// Endless runs in the whole application, wired as the executable wires it, over one data
// folder: a run left at the last-chance prompt is lost at the next start, and a saved run that
// cannot be true is dropped with its file kept aside while the wallet and the best score load.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "board/signals/GameSignals.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IEndlessModeSave.h"
#include "core/contracts/IWallet.h"
#include "modes/endless/RestartEndlessModeWindowOptions.h"
#include "modes/session/IGameManager.h"
#include "platform/scene/Resources.h"
#include "services/saves/LocalSaveWorker.h"
#include "services/saves/SavePacker.h"
#include "services/saves/SaveWriteQueue.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "core/windows/UiBuilder.h"
#include "ui/endgame/LastChanceWindow.h"

namespace mg::test {
namespace {

class EndlessApp : public Scenario, public LifetimeOwner {
 protected:
  Injector& Context() { return *app->Context(); }
  void StartRun() {
    ASSERT_TRUE(RunUntilGameStarted());
    prompts = 0;
    gameOver.reset();
    Context().Get<ShowLastChanceWindow>()->AddListener(*this, *this, [](EndlessApp& t) { ++t.prompts; });
    Context().Get<RestartEndlessModeWindowShow>()->AddListener(
        *this, *this, [](EndlessApp& t, const std::shared_ptr<RestartEndlessModeWindowOptions>& o) { t.gameOver = *o; });
    Context().Get<IGameManager>()->StartEndlessMode();
    Frame();
  }
  /// The player's move ends (with no defender moved); frames until the move is back or the
  /// prompt opens.
  void Turn() {
    const int wave = Context().Get<IEndlessModeInfo>()->Wave();
    Context().Get<PlayerEndMove>()->Dispatch();
    for (int i = 0; i < 3000; ++i) {
      Frame();
      if (prompts > 0 || Context().Get<IEndlessModeInfo>()->Wave() != wave) break;
    }
    for (int i = 0; i < 120; ++i) Frame();
  }
  void WaitForWrites() {
    auto queue = Context().Get<SaveWriteQueue>();
    const auto before = queue->WrittenCount();
    for (int i = 0; i < 600 && queue->WrittenCount() == before; ++i) Frame();
  }
  std::filesystem::path SaveFile() const { return dataDir / LocalSaveWorker::FileName; }
  Json ReadSave() const {
    std::ifstream in(SaveFile(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return SavePacker(Resources(MG_RESOURCES_DIR)).Unpack(bytes);
  }
  void WriteSave(const Json& document) const {
    const auto bytes = SavePacker(Resources(MG_RESOURCES_DIR)).Pack(document);
    std::ofstream out(SaveFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  int KeptAside(const std::string& kind) const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
      if (entry.path().filename().string().rfind(std::string(LocalSaveWorker::FileName) + "." + kind + "-", 0) == 0)
        ++count;
    return count;
  }

  int prompts = 0;
  std::optional<RestartEndlessModeWindowOptions> gameOver;
};

TEST_F(EndlessApp, ARunLeftAtTheLastChancePromptIsLostAtTheNextStart) {
  StartGame();
  StartRun();
  for (int turn = 0; turn < 40 && prompts == 0; ++turn) Turn();
  ASSERT_EQ(prompts, 1) << "with nobody placing defenders, blocks come through";
  // The player looks at the last-chance window without deciding (its countdown would decline).
  for (const auto& open : Context().Get<UiBuilder>()->CurrentWindows())
    if (auto* last = dynamic_cast<LastChanceWindow*>(open.Get())) last->StopTimer();
  WaitForWrites();
  const int savedWave = Context().Get<IEndlessModeSave>()->Wave();
  StopGame();  // the player closes the game at the prompt
  const Json stored = ReadSave()["EndlessMode"];
  ASSERT_EQ(stored["LastChance"], true) << stored.dump();

  StartGame();
  StartRun();
  ASSERT_TRUE(gameOver.has_value()) << "the next start ends the run as refused";
  EXPECT_EQ(gameOver->score, savedWave);
  EXPECT_EQ(prompts, 0);
  EXPECT_FALSE(Context().Get<IEndlessModeInfo>()->HasSavedGame());
  EXPECT_EQ(Context().Get<IEndlessModeSave>()->OldBestScore(), savedWave);
  WaitForWrites();
  EXPECT_FALSE(ReadSave()["EndlessMode"].contains("gameField"));

  Context().Get<IGameManager>()->StartEndlessMode();  // play again
  Frame();
  EXPECT_EQ(Context().Get<IEndlessModeInfo>()->Wave(), 1);
  EXPECT_EQ(Context().Get<IEndlessModeInfo>()->CurrentAttempt(), 2);
}

TEST_F(EndlessApp, ASavedRunThatCannotBeTrueIsDroppedWhileTheWalletAndBestScoreLoad) {
  StartGame();
  StartRun();
  for (int turn = 0; turn < 3 && prompts == 0; ++turn) Turn();
  ASSERT_EQ(prompts, 0);
  WaitForWrites();
  StopGame();

  Json document = ReadSave();
  Json& endless = document["EndlessMode"];
  ASSERT_TRUE(endless.contains("gameField")) << endless.dump();
  endless["BestScore"] = 37;
  endless["Wave"] = -3;  // a run cannot be before its first wave
  const double gems = document["Wallet"]["accounts"][0]["amount"].get<double>();
  WriteSave(document);

  log.Clear();
  StartGame();
  StartRun();
  EXPECT_TRUE(log.Contains("cannot be true"));
  EXPECT_EQ(KeptAside("refused"), 1) << "the refused file is kept";
  EXPECT_EQ(Context().Get<IWallet>()->GetAmountOf(Stars::Instance()), Amount(gems));
  EXPECT_EQ(Context().Get<IEndlessModeSave>()->OldBestScore(), 37);
  EXPECT_EQ(Context().Get<IEndlessModeInfo>()->Wave(), 1) << "a fresh run starts";
  EXPECT_FALSE(gameOver.has_value());
}

}  // namespace
}  // namespace mg::test
