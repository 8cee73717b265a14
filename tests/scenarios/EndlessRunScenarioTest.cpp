// Endless runs on the packaged board with the real game session, mode selector, Endless save
// and Endless mode bound over it: a new player's run to its game over, a run resumed exactly
// from its save, and a run left at the last-chance prompt.
#include <gtest/gtest.h>

#include "core/standins/NoAds.h"
#include "modes/endless/EndlessModeManager.h"
#include "modes/endless/EndlessModeSaveManager.h"
#include "modes/endless/RestartEndlessModeWindowOptions.h"
#include "modes/session/GameManager.h"
#include "modes/session/GameModeSelector.h"
#include "modes/snapshot/GameFieldCapture.h"
#include "services/economy/WalletSignals.h"
#include "services/saves/SaveSignals.h"
#include "tests/scenarios/TurnBoard.h"

namespace mg::test {
namespace {

// Joins a TurnBoard to the real save, mode, selector and session objects in one container, so a
// test plays a run by calling Load (for a continued run), Start, Turn and Decide in that order.
// What the game asks of the player arrives by signal and is kept in prompts and gameOver for the
// test to read.
class EndlessBoard : public LifetimeOwner {
 public:
  EndlessBoard() {
    Injector& injector = board.injector;
    injector.Bind<LogicComponentStarted>().ToSingle();
    injector.Bind<SaveRequested>().ToSingle();
    injector.Bind<AccountValueChanged>().ToSingle();
    injector.Bind<IAdvertiser>().ToValue(ads);
    injector.Bind<BannerConfig>().ToValue(banner);
    injector.Bind<InterstitialAdsConfiguration>().ToValue(adConfig);
    injector.Bind<GoalSettings>().ToValue(goals);
    // TurnBoard may have bound some of these signals already, so each is bound only where it is
    // absent.
    BindMissing<PlayerEndMove, ShowLastChanceWindow, LevelFailed, RestartEndlessModeWindowShow, GoalCompleted,
                GoalChanged, RequestHeadstart, SetDragEnabledSignal, OpenEndlessModeHUD, OpenDailyChallengeHUD,
                OpenDailyChallengeIntroWindow, LeaveGameSignal, GameEnded, OpenStartGameWindow,
                OpenDailyChallengeCalendar, RewardedAdWatched, InterstitialAdWatched>();
    // One instance stands behind the concrete type and its interfaces, so what the game writes
    // through an interface is what the test reads from save.
    injector.Bind<EndlessModeSaveManager, IEndlessModeSave, IAbilityDataSave>().ToSingle<EndlessModeSaveManager>();
    injector.Bind<EndlessModeManager, IEndlessModeInfo, IAdditionalAdDisabler>().ToSingle<EndlessModeManager>();
    injector.Bind<GameModeSelector, IGameModeSelector, IGameModeInfo, IScoreManager, ILevelAnalytic,
                  IGameModifiersProvider>()
        .ToSingle<GameModeSelector>();
    injector.Bind<GameManager, IGameManager>().ToSingle<GameManager>();
    // Resolved after the bindings above, because building these objects draws on them.
    save = injector.Get<EndlessModeSaveManager>();
    endless = injector.Get<EndlessModeManager>();
    manager = injector.Get<GameManager>();
    injector.Get<ShowLastChanceWindow>()->AddListener(*this, *this, [](EndlessBoard& b) { ++b.prompts; });
    injector.Get<RestartEndlessModeWindowShow>()->AddListener(
        *this, *this, [](EndlessBoard& b, const std::shared_ptr<RestartEndlessModeWindowOptions>& options) {
          // Copied out of the shared options, so the score can be checked after the signal has
          // passed.
          b.gameOver = *options;
        });
  }

  /// The run's save as it stands, or the one to continue from.
  void Load(const EndlessModeSaveData& record) { ASSERT_TRUE(save->Deserialize(record, {})); }
  // The initial save is prepared only for a blank record: no field, no attempts and no best score.
  // A record given to Load fails that test once it counts an attempt, so it is continued and not
  // overwritten. Load therefore has to come before Start.
  void Start() {
    if (!save->Serialize().gameField && save->CurrentAttempt() == 0 && save->OldBestScore() == 0) save->PrepareInitial();
    manager->StartEndlessMode();
    board.Update();
  }
  /// Three defenders of that level on the front row, as the player's first placings would leave them.
  void FrontRow(int level) {
    std::vector<DefenderModel> defenders;
    for (int column : {1, 3, 5}) {
      DefenderModel model(DefenderModel::DefenderType::Simple, level, false);
      // Cells are numbered row by row, so the last defence row begins at width * (rows - 1). With
      // 7 columns and 2 defence rows, column 3 becomes 3 + 7 * 1 = 10.
      model.StartPosition = column + board.layout.Width() * (board.layout.DefenseRows() - 1);
      defenders.push_back(model);
    }
    board.field.FillStartDefenders(defenders);
    board.Update();
  }
  /// The player's move ends; true when the turn ended within the time.
  bool Turn() {
    // Cleared before the signal goes out, so that an end recorded for an earlier turn can't pass
    // for the end of this one.
    board.ends.clear();
    board.injector.Get<PlayerEndMove>()->Dispatch();
    return board.RunUntilMoveEnd();
  }
  // Answers the last-chance prompt, false being the refusal. No frame is run here; the refusal's
  // game over is expected as soon as the dispatch returns.
  void Decide(bool revive) {
    board.ends.clear();
    board.injector.Get<LastChanceDecisionSignal>()->Dispatch(revive);
  }
  // The same field is passed three times because it fills all three roles the capture asks for.
  SerializedGameField Capture() { return CaptureGameField(board.field, board.field, board.field); }

  // Declared first, so it is built before the objects taken from its injector and destroyed after
  // the pointers to them are released.
  TurnBoard board{60};
  standin::NoAds ads;
  BannerConfig banner;
  InterstitialAdsConfiguration adConfig;
  GoalSettings goals;
  std::shared_ptr<EndlessModeSaveManager> save;
  std::shared_ptr<EndlessModeManager> endless;
  std::shared_ptr<GameManager> manager;
  // Empty until the game-over signal comes, which lets a test tell "not over" from "over with some
  // score".
  std::optional<RestartEndlessModeWindowOptions> gameOver;
  int prompts = 0;

 private:
  template <typename... S>
  void BindMissing() {
    (
        [&] {
          // The fold runs this once per type, from left to right; a type that is already bound
          // keeps its binding.
          if (!board.injector.IsBound<S>()) board.injector.Bind<S>().ToSingle();
        }(),
        ...);
  }
};

// No defender is placed here, so the blocks advance unhindered until the prompt appears.
TEST(EndlessRunScenario, ANewPlayersFirstRunGoesOnUntilBlocksComeThroughAndTheLastChanceIsRefused) {
  EndlessBoard run;
  run.Start();
  EXPECT_EQ(run.endless->Wave(), 1);
  EXPECT_EQ(run.save->CurrentAttempt(), 1);
  int turns = 0;
  // The limit of 60 turns makes a run that never loses fail at the check after the loop instead of
  // looping for ever.
  while (run.prompts == 0 && turns < 60) {
    ASSERT_TRUE(run.Turn()) << "turn " << turns << " never ended";
    ++turns;
    // The turn that brings the prompt is left out of these checks. Before it, the wave is one
    // ahead of the turns played: a run starts on wave 1, so after 3 turns both the mode and the
    // save must say 4.
    if (run.prompts == 0) {
      EXPECT_EQ(run.endless->Wave(), turns + 1);
      EXPECT_EQ(run.save->Serialize().Wave, turns + 1) << "each turn is saved";
    }
  }
  ASSERT_EQ(run.prompts, 1) << "with no defender firing, blocks come through";
  EXPECT_TRUE(run.save->LastChance());
  // Read before the refusal, so the score is compared with the wave on which the prompt appeared.
  const int reached = run.endless->Wave();
  run.Decide(false);
  ASSERT_TRUE(run.gameOver.has_value());
  EXPECT_EQ(run.gameOver->score, reached);
  EXPECT_TRUE(run.gameOver->isBestScore);
  // A new player's best score is 0, so whatever wave the first run reached becomes the record.
  EXPECT_EQ(run.save->OldBestScore(), reached);
  EXPECT_FALSE(run.endless->HasSavedGame());
}

// The first board is destroyed at the end of its block; only the stored record reaches the second
// one, as it would through a save file. The capture and the wave are kept for comparison alone.
TEST(EndlessRunScenario, ARestartOfTheAppResumesTheRunExactly) {
  EndlessModeSaveData stored;
  SerializedGameField before;
  int wave = 0;
  {
    EndlessBoard run;
    run.Start();
    run.FrontRow(4);
    for (int turn = 0; turn < 6 && run.prompts == 0; ++turn) ASSERT_TRUE(run.Turn());
    // The loop also stops at a prompt, and a run at its last chance would not be resumed as it
    // stood, so that case is ruled out here.
    ASSERT_EQ(run.prompts, 0);
    stored = run.save->Serialize();
    // Taken from the live field and not from the save, so the later comparison covers both the
    // writing and the reading of the record.
    before = run.Capture();
    wave = run.endless->Wave();
  }
  ASSERT_TRUE(stored.gameField.has_value());
  EXPECT_FALSE(before.Atts.empty()) << "blocks are on the field to be resumed";
  EndlessBoard next;
  next.Load(stored);
  next.Start();
  EXPECT_EQ(next.endless->Wave(), wave);
  // Continuing is still the first attempt; 2 would mean that the resume had begun a new run.
  EXPECT_EQ(next.save->CurrentAttempt(), 1);
  const SerializedGameField after = next.Capture();
  auto byCell = [](std::vector<SerializedGameField::SerializedAtt> list) {
    // Blocks may be captured in another order after a resume, so both lists are sorted by X and
    // then Y before they are compared. The lambda takes its list by value and leaves the captures
    // as they are.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return std::tie(a.X, a.Y) < std::tie(b.X, b.Y); });
    return list;
  };
  EXPECT_EQ(byCell(after.Atts), byCell(before.Atts)) << "blocks with their hit points";
  EXPECT_EQ(after.Keys.size(), before.Keys.size());
  EXPECT_EQ(after.Stars.size(), before.Stars.size());
  ASSERT_EQ(after.Defs.size(), before.Defs.size());
  // Defenders are compared index by index without sorting, so their order has to survive the
  // resume as well.
  for (std::size_t i = 0; i < after.Defs.size(); ++i) {
    EXPECT_EQ(after.Defs[i].StartPosition, before.Defs[i].StartPosition);
    EXPECT_EQ(after.Defs[i].Level, before.Defs[i].Level);
  }
  EXPECT_EQ(after.PlacedDefs, before.PlacedDefs);
  EXPECT_EQ(after.StartSpawnLevel, before.StartSpawnLevel);
  ASSERT_TRUE(next.Turn()) << "the resumed run plays on";
  // Shows that the restored state can be played: one more turn moves the wave on by exactly one.
  EXPECT_EQ(next.endless->Wave(), wave + 1);
}

TEST(EndlessRunScenario, ARunLeftAtTheLastChancePromptIsLostAtTheNextStart) {
  EndlessModeSaveData stored;
  int savedWave = 0;
  {
    EndlessBoard run;
    run.Start();
    for (int turn = 0; turn < 60 && run.prompts == 0; ++turn) ASSERT_TRUE(run.Turn());
    ASSERT_EQ(run.prompts, 1);
    stored = run.save->Serialize();  // the app is closed at the prompt
    // The wave is taken from the record, since that is all the next start has to go by.
    savedWave = stored.Wave;
  }
  ASSERT_TRUE(stored.LastChance);
  EndlessBoard next;
  next.Load(stored);
  // The stored last-chance flag decides what happens: the start ends the run at once with the
  // saved wave as its score, and the prompt is not shown a second time.
  next.Start();
  ASSERT_TRUE(next.gameOver.has_value());
  EXPECT_EQ(next.gameOver->score, savedWave);
  EXPECT_EQ(next.prompts, 0);
  EXPECT_FALSE(next.endless->HasSavedGame());
  EXPECT_EQ(next.save->OldBestScore(), savedWave);

  next.manager->StartEndlessMode();  // play again
  EXPECT_EQ(next.endless->Wave(), 1);
  // The lost run was attempt 1, so playing again counts 2 and starts from wave 1; the turn below
  // then saves wave 2.
  EXPECT_EQ(next.save->CurrentAttempt(), 2);
  ASSERT_TRUE(next.Turn());
  EXPECT_EQ(next.save->Serialize().Wave, 2);
}

}  // namespace
}  // namespace mg::test
