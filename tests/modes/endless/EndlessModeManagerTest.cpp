// The Endless mode's rules on a scripted board: the start or continuation of a run, the turn,
// goals, ads and checks on their waves, the last chance with its rewind, the game over, the
// restart and the head start.
#include <gtest/gtest.h>

#include "board/blocks/DamageReceivedData.h"
#include "modes/headstart/HeadStartData.h"
#include "platform/log/Log.h"
#include "tests/modes/ModeWorld.h"

namespace mg::test {
namespace {

/// A stored Endless record with a run on the board.
EndlessModeSaveData SavedRun(int wave, int placedDefs) {
  EndlessModeSaveData data;
  // The values are chosen to be recognisable in the world's log: one block gives "LoadEnemies 1",
  // one defender "FillStartDefenders 1", two keys two "AddOneKey true" entries and two frozen
  // turns "freeze 2". The number of placed defenders decides whether a start continues this run or
  // begins a new one.
  data.Wave = data.Score = wave;
  data.BestScore = 3;
  data.CurrentAttempt = 2;
  SerializedGameField field;
  field.PlacedDefs = placedDefs;
  field.StartSpawnLevel = 2;
  field.AlreadyCollectedKeys = 2;
  field.Atts = {{1, 2, 5, 4}};
  DefenderModel defender(DefenderModel::DefenderType::Simple, 2, false);
  defender.StartPosition = 3;
  field.Defs = {defender};
  data.gameField = field;
  data.FreezingTurns = 2;
  data.BossFightSave = BossFightSave{};
  return data;
}

TEST(EndlessMode, AFirstStartIsANewRunThatSavesItsFirstWave) {
  ModeWorld world;
  int restarts = 0;
  auto counter = world.endless->OnRestart().Connect(restarts, [](int& n) { ++n; });
  world.selector->StartEndlessMode();

  // The whole log is compared, so a step done at the wrong time fails as surely as a missing one.
  // The board is cleared and built before anything is put on it, and dragging is allowed only
  // after wave 1 has spawned and the head start has been requested.
  const Log expected = {"ClearLevel",        "BuildLevel",           "SpawnCount 0",
                        "StartSpawnLevel 1", "SpawnDefender false true false",
                        "timer Reset",       "spawn 1",              "RequestHeadstart",
                        "timer Unpause",     "analytics start false false false",
                        "drag true",         "freeze 0"};
  EXPECT_EQ(world.log, expected);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(world.endless->Wave(), 1);
  EXPECT_EQ(world.save->CurrentAttempt(), 1);
  EXPECT_TRUE(world.endless->HasSavedGame());
  EXPECT_EQ(world.StoredEndless()["Wave"], 1);
  EXPECT_GE(world.saveRequests, 1);
}


TEST(EndlessMode, AStartContinuesTheSavedRunInTheBoardsOrder) {
  ModeWorld world;
  ASSERT_TRUE(world.save->Deserialize(SavedRun(7, 4), {}));
  world.selector->StartEndlessMode();

  // The boss fight is loaded before the enemies, because a reloaded mega boss resumes the fight
  // from the save already in place. There is no "spawn" entry: the blocks of wave 7 come from the
  // snapshot, and spawning would add a wave on top of them.
  const Log expected = {"ClearLevel",         "BuildLevel",     "boss Load 0",
                        "LoadEnemies 1",      "SpawnCount 4",   "StartSpawnLevel 2",
                        "FillStartDefenders 1", "freeze 2",     "SpawnDefender true false false",
                        "AddOneKey true",     "AddOneKey true", "timer Unpause",
                        "analytics start true true false", "drag true"};
  EXPECT_EQ(world.log, expected);
  EXPECT_EQ(world.endless->Wave(), 7);
  EXPECT_EQ(world.save->CurrentAttempt(), 2) << "a continued run is no new attempt";
  ASSERT_EQ(world.grid.filled.size(), 1u);
  EXPECT_EQ(world.grid.filled[0].StartPosition, 3);
}

TEST(EndlessMode, ASnapshotWithNoDefenderPlacedStartsANewRunOnItsBoard) {
  ModeWorld world;
  // With no defender placed, the start follows the path of a new run, although it keeps the saved
  // blocks, keys and wave. The count goes on from 7, so wave 8 spawns, and the attempt rises from
  // 2 to 3.
  ASSERT_TRUE(world.save->Deserialize(SavedRun(7, 0), {}));
  world.selector->StartEndlessMode();
  EXPECT_TRUE(world.Logged("LoadEnemies 1")) << "the snapshot's blocks are loaded and stay";
  EXPECT_TRUE(world.Logged("SpawnDefender false true false"));
  EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "AddOneKey true"), 2);
  EXPECT_TRUE(world.Logged("spawn 8")) << "the new run goes on from the saved wave";
  EXPECT_TRUE(world.Logged("RequestHeadstart"));
  EXPECT_EQ(world.save->CurrentAttempt(), 3);
}

TEST(EndlessMode, ATurnFiresThenSpawnsTheNextWaveOrCountsABossTurn) {
  ModeWorld world;
  world.selector->StartEndlessMode();
  world.log.clear();
  world.PlayerMoves();
  // The player's move closes the board, and it opens again only after the blocks have moved and
  // the next wave has spawned. A drag between the two would change the board in the middle of a
  // turn.
  EXPECT_EQ(world.log, (Log{"SpawnDefender false false false", "FireStart", "drag false"}));
  world.log.clear();
  world.EnemiesMoved();
  EXPECT_EQ(world.log, (Log{"spawn 2", "drag true"}));
  EXPECT_EQ(world.StoredEndless()["Wave"], 2);
  EXPECT_EQ(world.StoredEndless()["Score"], 2);

  world.boss.active = true;
  world.log.clear();
  // In a fight the turn advances the boss count instead of the wave, so the wave stays at 2 and
  // the boss count goes from 0 to 1. The stored record has to follow the boss count as well.
  world.Turn();
  EXPECT_FALSE(world.Logged("spawn 3")) << "no wave spawns during a boss fight";
  EXPECT_EQ(world.boss.wave, 1);
  EXPECT_EQ(world.endless->Wave(), 2);
  EXPECT_EQ(world.StoredEndless()["BossFightSave"]["BossFightWave"], 1);

  // A frozen field moved nothing: no wave, no boss turn, but the move comes back.
  world.log.clear();
  world.PlayerMoves();
  world.RewindEnds();
  EXPECT_EQ(world.boss.wave, 1);
  EXPECT_TRUE(world.Logged("drag true"));
}

TEST(EndlessMode, TheRunCountsItsCompletedTurnsBossTurnsIncludedAcrossAResume) {
  ModeWorld world;
  world.selector->StartEndlessMode();
  EXPECT_EQ(world.endless->TurnsPlayed(), 0);
  // Three plain turns lift the wave from 1 to 4 and the turn count to 3. The two boss turns that
  // follow raise only the turn count, to 5.
  for (int turn = 0; turn < 3; ++turn) world.Turn();
  world.boss.active = true;
  for (int turn = 0; turn < 2; ++turn) world.Turn();
  EXPECT_EQ(world.endless->Wave(), 4) << "the wave stands still in a boss fight";
  EXPECT_EQ(world.endless->TurnsPlayed(), 5);
  EXPECT_EQ(world.StoredEndless()["TurnsPlayed"], 5) << "saved with the completed turn";
  world.boss.active = false;

  // The turn that lets blocks through is not completed, nor is the rewind's move.
  world.PlayerMoves();
  // The argument is the number of blocks that got through. One is enough to open the last chance
  // instead of completing the turn.
  world.EnemiesMoved(1);
  EXPECT_EQ(world.endless->TurnsPlayed(), 5);
  world.Decide(true);
  world.RewindEnds();
  EXPECT_EQ(world.endless->TurnsPlayed(), 5);
  world.Turn();
  EXPECT_EQ(world.endless->TurnsPlayed(), 6);

  // A turn in play when the process ends is lost; the next start goes on from the saved count.
  const EndlessModeSaveData stored = world.save->Serialize();
  world.PlayerMoves();
  ModeWorld resumed;
  ASSERT_TRUE(resumed.save->Deserialize(stored, {}));
  resumed.selector->StartEndlessMode();
  EXPECT_EQ(resumed.endless->TurnsPlayed(), 6);
  // A turn is counted when the player's move is followed by the blocks' move. The resumed run has
  // seen no move of its own yet, so this half changes nothing.
  resumed.EnemiesMoved();
  EXPECT_EQ(resumed.endless->TurnsPlayed(), 6) << "an enemy move with no move of this run before it";
  resumed.Turn();
  EXPECT_EQ(resumed.endless->TurnsPlayed(), 7);

  // The game over keeps the count for its readers; the record and the next run start from 0.
  resumed.PlayerMoves();
  resumed.EnemiesMoved(1);
  resumed.Decide(false);
  EXPECT_EQ(resumed.endless->TurnsPlayed(), 7);
  EXPECT_EQ(resumed.StoredEndless()["TurnsPlayed"], 0);
  resumed.selector->StartEndlessMode();
  EXPECT_EQ(resumed.endless->TurnsPlayed(), 0);
}

TEST(EndlessMode, AHitAddsOneKeyHoweverManyItFreed) {
  ModeWorld world;
  world.selector->StartEndlessMode();
  for (int keys : {0, 1, 3}) {
    world.log.clear();
    world.selector->OnBlockReceiveDamage(DamageReceivedData(5, keys, 0));
    // The key count of a hit works as a yes or no: 3 gives one entry, just as 1 does. Keys won by
    // a hit are logged with false, those restored from a save with true.
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "AddOneKey false"), keys > 0 ? 1 : 0) << keys;
  }
}

TEST(EndlessMode, MovesAreReportedByTheirKind) {
  ModeWorld world;
  world.selector->StartEndlessMode();
  world.selector->OnDefenderMerged({});
  world.selector->OnDefenderMoved({});
  world.selector->OnDefenderSwapped({});
  world.selector->OnDefenderPlaced({});
  world.selector->OnDefenderPlacedAndMerged({});
  EXPECT_EQ(world.router.moves, (std::vector<std::string>{"DefendersMerge", "DefendersMove", "DefendersSwap",
                                                          "DefendersPlacement", "DefendersPlacementAndMerge"}));
}

TEST(EndlessMode, GoalsAreReachedOnlyBeyondTheBestScore) {
  ModeWorld world;
  // The goals are given out of order on purpose, so the manager has to pick by score. With a best
  // score of 30 the goals at 10 and 25 are already passed, and 40 is the lowest one left.
  world.goals.SetGoals({{5, 60, "g60", GoalAchievementType::goalCompleted4},
                        {5, 10, "g10", GoalAchievementType::goalCompleted1},
                        {5, 40, "g40", GoalAchievementType::goalCompleted3},
                        {5, 25, "g25", GoalAchievementType::goalCompleted2}});
  EndlessModeSaveData best;
  best.BestScore = 30;
  best.CurrentAttempt = 1;
  ASSERT_TRUE(world.save->Deserialize(best, {}));
  world.selector->StartEndlessMode();
  EXPECT_EQ(world.endless->CurrentGoal().Score, 40);
  std::vector<std::string> goalEvents;
  int wavesBelowBest = 0;
  // 64 turns take the run from wave 1 beyond the last goal at 60.
  for (int turn = 0; turn < 64; ++turn) {
    world.log.clear();
    world.Turn();
    for (const std::string& entry : world.log) {
      // Searching backwards from position 0 can match only at the very start, so this picks the
      // entries that begin with "Goal".
      if (entry.rfind("Goal", 0) == 0) {
        goalEvents.push_back(fmt::format("{} at {}", entry, world.endless->Wave()));
        if (world.endless->Wave() < 30) ++wavesBelowBest;
      }
    }
  }
  EXPECT_EQ(wavesBelowBest, 0);
  // Reaching 40 gives two signals, since 60 follows it. Reaching 60 gives only the completion: no
  // goal is left to change to, and the current goal becomes zero.
  EXPECT_EQ(goalEvents, (std::vector<std::string>{"GoalCompleted 40 at 40", "GoalChanged 60 at 40",
                                                  "GoalCompleted 60 at 60"}));
  EXPECT_TRUE(world.endless->CurrentGoal().IsZero());
}

TEST(EndlessMode, NoGoalsGiveNoGoalSignals) {
  ModeWorld world;
  world.selector->StartEndlessMode();
  for (int turn = 0; turn < 5; ++turn) world.Turn();
  for (const std::string& entry : world.log) EXPECT_NE(entry.rfind("Goal", 0), 0u) << entry;
}

TEST(EndlessMode, TheWaveInterstitialKeepsItsCadence) {
  const struct {
    const char* name;
    int repeat;
    bool boss;
    std::vector<int> waves;
  } cases[] = {
      {"every third wave from the fifth", 3, false, {5, 8, 11, 14}},
      {"no repeat: once", 0, false, {5}},
      {"never in a boss fight", 3, true, {}},
  };
  for (const auto& c : cases) {
    ModeWorld world;
    // The values are the switch, the first wave and the repeat. Starting at 5 with a repeat of 3
    // gives 5, 8, 11 and 14; the 14 turns end on wave 15, before the next one at 17. A repeat of 0
    // leaves only wave 5.
    world.adConfig.WaveNumberCfg = {true, 5, c.repeat};
    world.selector->StartEndlessMode();
    world.boss.active = c.boss;
    std::vector<int> shown;
    for (int turn = 0; turn < 14; ++turn) {
      world.log.clear();
      world.Turn();
      if (world.Logged("interstitial WaveNum")) {
        shown.push_back(c.boss ? world.endless->Wave() : world.endless->Wave());
        EXPECT_LT(world.IndexOf("interstitial WaveNum"), world.IndexOf("drag true")) << c.name;
      }
    }
    if (c.boss) {
      EXPECT_TRUE(shown.empty()) << c.name;
    } else {
      EXPECT_EQ(shown, c.waves) << c.name;
    }
  }
}

TEST(EndlessMode, TheWaveInterstitialKeepsTheBoardStillUntilItEnds) {
  ModeWorld world;
  world.adConfig.WaveNumberCfg = {true, 2, 0};
  world.selector->StartEndlessMode();
  // Keeps the ad pending until the test gives its result, so the state of the board while it plays
  // can be checked.
  world.ads.hold = true;
  world.log.clear();
  world.Turn();
  EXPECT_TRUE(world.Logged("interstitial WaveNum"));
  EXPECT_FALSE(world.Logged("drag true"));
  world.ads.pending->TrySetResult(AdWatchResult::Closed);
  // The turn goes on after the ad through work posted to the dispatcher, so the board is checked
  // only once that work has run.
  world.dispatcher.RunPosted();
  EXPECT_TRUE(world.Logged("drag true"));
}

TEST(EndlessMode, TheConnectionIsCheckedOnItsWaves) {
  const struct {
    int every;
    std::vector<int> waves;
  } cases[] = {{10, {1, 11, 21}}, {0, {1}}, {1, {}}};
  // The waves are those whose remainder by the cadence is 1: with 10 these are 1, 11 and 21 of the
  // 25 waves reached. With 1 the remainder is 0 on each wave, so none match, and 0, which cannot
  // be a divisor, leaves just wave 1.
  for (const auto& c : cases) {
    ModeWorld world;
    world.connection.everyWaves = c.every;
    world.selector->StartEndlessMode();
    std::vector<int> checked;
    // The first wave's check comes with the first turn that ends on it.
    world.RewindEnds();
    if (world.connection.checks > 0) checked.push_back(world.endless->Wave());
    for (int turn = 0; turn < 24; ++turn) {
      const int before = world.connection.checks;
      world.Turn();
      if (world.connection.checks > before) checked.push_back(world.endless->Wave());
    }
    EXPECT_EQ(checked, c.waves) << "every " << c.every;
  }
}

TEST(EndlessMode, BlocksThroughOpenTheLastChanceWithTheRunSavedAndTheBoardStill) {
  ModeWorld world;
  // Makes an ad due on each wave from the first on, so its absence after the fatal move can only
  // come from the blocks that got through.
  world.adConfig.WaveNumberCfg = {true, 1, 1};
  world.selector->StartEndlessMode();
  for (int turn = 0; turn < 4; ++turn) world.Turn();
  ASSERT_EQ(world.endless->Wave(), 5);
  world.log.clear();
  world.PlayerMoves();
  world.EnemiesMoved(2);
  EXPECT_EQ(world.endless->EnemiesCome(), 2);
  EXPECT_EQ(world.endless->State(), EndlessModeManager::RunState::LastChancePrompt);
  EXPECT_TRUE(world.Logged("ShowLastChanceWindow"));
  EXPECT_TRUE(world.save->LastChance());
  EXPECT_EQ(world.StoredEndless()["LastChance"], true);
  // The record is written when the prompt opens, and the fatal move spawns wave 6 only afterwards.
  // A run closed at the prompt therefore comes back with wave 5.
  EXPECT_EQ(world.StoredEndless()["Wave"], 5) << "saved at the prompt, before the fatal wave";
  EXPECT_TRUE(world.Logged("spawn 6")) << "the fatal move still spawns its wave";
  EXPECT_FALSE(world.Logged("interstitial WaveNum")) << "no ad on a move with blocks through";
  EXPECT_FALSE(world.Logged("drag true")) << "the board stays still under the prompt";
}

TEST(EndlessMode, AReviveRewindsTwoTurnsBossTurnsFirst) {
  // Two turns are taken back, from the boss count first. Without a fight, wave 21 goes back to 19.
  // One boss turn uses up one of the two and ends the fight, so the other takes wave 20 to 19.
  // Three boss turns cover both: the count falls to 1, the wave stays at 20, and the boss has two
  // steps to undo.
  const struct {
    const char* name;
    bool boss;
    int bossTurns;
    int waveAfter;
    bool fightEnded;
    int bossWaveAfter;
    int rewindActions;
  } cases[] = {
      {"no boss fight", false, 0, 19, false, 0, 0},
      {"one boss turn", true, 1, 19, true, 0, 0},
      {"three boss turns", true, 3, 20, false, 1, 2},
  };
  for (const auto& c : cases) {
    ModeWorld world;
    world.selector->StartEndlessMode();
    while (world.endless->Wave() < 20) world.Turn();
    world.boss.active = c.boss;
    world.boss.wave = c.bossTurns;
    world.PlayerMoves();
    world.EnemiesMoved(1);
    // The fatal move spawns wave 21 outside a fight; in one it is a boss turn of its own.
    world.boss.wave = c.bossTurns;
    world.Decide(true);
    EXPECT_EQ(world.endless->Wave(), c.waveAfter) << c.name;
    EXPECT_EQ(world.boss.active, c.boss && !c.fightEnded) << c.name;
    EXPECT_EQ(world.boss.wave, c.bossWaveAfter) << c.name;
    EXPECT_EQ(world.boss.rewindActions, c.rewindActions) << c.name;
    EXPECT_TRUE(world.Logged("MakeRewind")) << c.name;
    EXPECT_EQ(world.endless->RewindsMadeAd(), 1) << c.name;
    EXPECT_FALSE(world.save->LastChance()) << c.name;
    EXPECT_EQ(world.endless->EnemiesCome(), 0) << c.name;

    world.log.clear();
    // The board is handed back and the run saved only when the blocks have finished moving back,
    // not at the decision itself.
    world.RewindEnds();
    EXPECT_EQ(world.log.back(), "drag true") << c.name;
    EXPECT_EQ(world.StoredEndless()["Wave"], c.waveAfter) << c.name << ": the rewound run is saved";
    EXPECT_EQ(world.StoredEndless()["RewindsMadeAd"], 1) << c.name;
  }
}

TEST(EndlessMode, OnlyTheFirstLastChanceDecisionCounts) {
  ModeWorld world;
  world.selector->StartEndlessMode();
  for (int turn = 0; turn < 3; ++turn) world.Turn();
  world.PlayerMoves();
  world.EnemiesMoved(1);
  world.Decide(true);
  // The prompt is already answered here. If this refusal counted, it would end the run that was
  // just revived and drop its save; if the acceptance after it counted, a second rewind would
  // follow.
  world.Decide(false);
  world.Decide(true);
  EXPECT_EQ(world.endless->RewindsMadeAd(), 1);
  EXPECT_FALSE(world.Logged("GameOverWindow"));
  EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "MakeRewind"), 1);
  EXPECT_TRUE(world.endless->HasSavedGame());
}

TEST(EndlessMode, AGameOverReadsTheRunBeforeItsResetAndReportsItsEndOnce) {
  const struct {
    int wave;
    int oldBest;
    bool isBest;
  } cases[] = {{12, 12, false}, {13, 12, true}};
  for (const auto& c : cases) {
    ModeWorld world;
    EndlessModeSaveData best;
    best.BestScore = c.oldBest;
    best.CurrentAttempt = 4;
    best.CurrentAttemptGemsCollected = 0;
    ASSERT_TRUE(world.save->Deserialize(best, {}));
    // The run stops one wave short, because the fatal move below still spawns a wave and that wave
    // counts towards the score.
    world.selector->StartEndlessMode();
    while (world.endless->Wave() < c.wave - 1) world.Turn();
    world.save->SetCurrentAttemptGemsCollected(6);
    world.PlayerMoves();
    world.EnemiesMoved(1);
    ASSERT_EQ(world.endless->Wave(), c.wave);
    world.Decide(false);
    ASSERT_TRUE(world.gameOver.has_value());
    EXPECT_EQ(world.gameOver->score, c.wave);
    EXPECT_EQ(world.gameOver->isBestScore, c.isBest) << c.wave;
    EXPECT_EQ(world.gameOver->oldBestScore, c.oldBest);
    // The 6 gems were set on the save during the run. They reach the window only if its data is
    // gathered before the reset clears the run.
    EXPECT_EQ(world.gameOver->starsCollected, 6);
    EXPECT_EQ(world.save->OldBestScore(), std::max(c.wave, c.oldBest));
    EXPECT_FALSE(world.endless->HasSavedGame());
    EXPECT_FALSE(world.StoredEndless().contains("gameField"));
    // The stored 4 became 5 when this run started; the game over adds nothing to it.
    EXPECT_EQ(world.save->CurrentAttempt(), 5);
    EXPECT_LT(world.IndexOf("LevelFailed"), world.IndexOf("GameOverWindow"));

    // Leaving from the game-over window finishes the run again: its end is not sent twice.
    world.injector.Get<LeaveGameSignal>()->Dispatch(LeaveGameData{LeaveGameArgs::StartGameWindow, 0});
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "analytics GameOver"), 1);
    EXPECT_TRUE(world.Logged("OpenStartGameWindow"));
  }
}

TEST(EndlessMode, TheLostInterstitialIsAwaitedBeforeTheGameOverWindow) {
  const struct {
    bool enabled;
    int minTurn;
    bool shown;
  } cases[] = {{true, 3, true}, {true, 4, false}, {false, 0, false}};
  for (const auto& c : cases) {
    ModeWorld world;
    // The run ends on wave 4. A minimum of 3 lets the ad play and a minimum of 4 does not, so the
    // wave has to be above the number, not equal to it.
    world.adConfig.LostCfg = {c.enabled, c.minTurn};
    world.selector->StartEndlessMode();
    while (world.endless->Wave() < 3) world.Turn();
    world.PlayerMoves();
    world.EnemiesMoved(1);  // wave 4
    world.ads.hold = true;
    world.Decide(false);
    EXPECT_EQ(world.Logged("interstitial Lost"), c.shown) << c.minTurn;
    EXPECT_FALSE(world.endless->HasSavedGame()) << "the reset comes before the ad";
    // With an ad the window waits for its result and the posted work after it. Without one it has
    // to be open already when the decision returns.
    if (c.shown) {
      EXPECT_FALSE(world.gameOver.has_value());
      world.ads.pending->TrySetResult(AdWatchResult::Watched);
      world.dispatcher.RunPosted();
    }
    EXPECT_TRUE(world.gameOver.has_value()) << c.minTurn;
  }
}

TEST(EndlessMode, ARunLeftAtThePromptEndsAsRefusedAtTheNextStart) {
  EndlessModeSaveData stored;
  {
    ModeWorld world;
    world.selector->StartEndlessMode();
    // Five turns bring the run to wave 6, and that is what the save at the prompt holds. The fatal
    // move goes on to spawn wave 7, but only in memory.
    for (int turn = 0; turn < 5; ++turn) world.Turn();
    world.PlayerMoves();
    world.EnemiesMoved(1);
    stored = world.save->Serialize();  // what the file holds when the app is closed now
  }
  ASSERT_TRUE(stored.LastChance);
  ModeWorld next;
  ASSERT_TRUE(next.save->Deserialize(stored, {}));
  // The stored last chance flag makes the start finish the old run as lost instead of loading it
  // or asking again. The score is therefore the saved 6, whereas a refusal given after the fatal
  // move scores the fatal wave too.
  next.selector->StartEndlessMode();
  ASSERT_TRUE(next.gameOver.has_value());
  EXPECT_EQ(next.gameOver->score, 6);
  EXPECT_FALSE(next.Logged("drag true")) << "the board stays still under the game-over window";
  EXPECT_FALSE(next.Logged("ShowLastChanceWindow"));
  EXPECT_FALSE(next.save->LastChance());
  EXPECT_FALSE(next.endless->HasSavedGame());
  EXPECT_EQ(next.save->OldBestScore(), 6);
  EXPECT_EQ(next.save->CurrentAttempt(), 1);

  // Play again: a new run with nothing of the fatal turn left over.
  next.log.clear();
  // The game over has cleared the flag and the snapshot, so the same call now begins a new run at
  // wave 1 and raises the attempt from 1 to 2.
  next.selector->StartEndlessMode();
  EXPECT_TRUE(next.Logged("spawn 1"));
  EXPECT_EQ(next.endless->EnemiesCome(), 0);
  EXPECT_EQ(next.StoredEndless()["Wave"], 1) << "the new run saves at once";
  EXPECT_EQ(next.save->CurrentAttempt(), 2);
}

TEST(EndlessMode, ARestartEndsTheRunAsLostAndStartsANewOne) {
  ModeWorld world;
  world.selector->StartEndlessMode();
  for (int turn = 0; turn < 6; ++turn) world.Turn();
  world.log.clear();
  // A restart goes through the whole end of a lost run before it starts again. The six turns had
  // reached wave 7, which becomes the best score, and only then does the record return to wave 1.
  world.manager->RestartGame();
  EXPECT_LT(world.IndexOf("LevelFailed"), world.IndexOf("analytics GameOver"));
  EXPECT_TRUE(world.Logged("analytics start false false true"));
  EXPECT_TRUE(world.Logged("spawn 1"));
  EXPECT_EQ(world.save->OldBestScore(), 7);
  EXPECT_EQ(world.save->CurrentAttempt(), 2);
  EXPECT_EQ(world.StoredEndless()["Wave"], 1);
}

TEST(EndlessMode, AHeadStartRebuildsTheBoardAtItsWaveOnce) {
  ModeWorld world;
  world.selector->StartEndlessMode();
  DefenderModel a(DefenderModel::DefenderType::Simple, 4, false);
  a.StartPosition = 2;
  DefenderModel b(DefenderModel::DefenderType::Simple, 3, false);
  b.StartPosition = 9;
  world.log.clear();
  world.manager->HeadStart(HeadStartData(1, 12, 25, {a, b}));
  // The spawn count 12, the wave 25 and the two defenders come straight from the head start data.
  // The board is rebuilt first, which clears away wave 1, and the defenders stand on it before
  // wave 25 spawns.
  EXPECT_EQ(world.log, (Log{"BuildLevel", "FillStartDefenders 2", "SpawnCount 12", "SpawnDefender false false true",
                            "spawn 25"}));
  EXPECT_TRUE(world.endless->IsHeadstart());
  EXPECT_EQ(world.StoredEndless()["Wave"], 25);
  EXPECT_EQ(world.StoredEndless()["IsHeadstart"], true);

  world.log.clear();
  world.manager->HeadStart(HeadStartData(1, 12, 40, {a}));
  EXPECT_EQ(world.endless->Wave(), 25) << "a second head start changes nothing";
  EXPECT_TRUE(world.log.empty());

  ModeWorld late;
  late.selector->StartEndlessMode();
  // One completed turn is enough to close the head start, which would otherwise throw away a board
  // the player has already worked on.
  late.Turn();
  late.log.clear();
  late.manager->HeadStart(HeadStartData(1, 12, 40, {a}));
  EXPECT_EQ(late.endless->Wave(), 2) << "a head start after the first move changes nothing";
  EXPECT_TRUE(late.log.empty());
}

TEST(EndlessMode, AdsStayOffDuringTheFirstAttempts) {
  ModeWorld world;
  world.adConfig.DisableAdsAttempt.MinAttempt = 3;
  // The minimum itself already allows ads: attempts 0 to 2 are without them, and 3 is the first
  // with them.
  for (const auto& [attempt, off] : {std::pair{0, true}, {1, true}, {2, true}, {3, false}, {9, false}}) {
    world.save->SetCurrentAttempt(attempt);
    EXPECT_EQ(world.endless->ShouldDisableAds(), off) << attempt;
  }
}

TEST(EndlessMode, APromptRefusedAtOnceLeavesNoRunSaved) {
  // A window that answers inside its own opening (as a harness may) must find the prompt
  // already stored, or the prompt's save would bring the lost run back.
  ModeWorld world;
  world.selector->StartEndlessMode();
  for (int turn = 0; turn < 3; ++turn) world.Turn();
  // The refusal runs inside the signal that opens the prompt, so the whole game over takes place
  // before EnemiesMoved returns.
  auto refuse = world.injector.Get<ShowLastChanceWindow>()->Connect(world, [](ModeWorld& w) { w.Decide(false); });
  world.PlayerMoves();
  world.EnemiesMoved(1);
  ASSERT_TRUE(world.gameOver.has_value());
  EXPECT_FALSE(world.endless->HasSavedGame());
  EXPECT_FALSE(world.save->LastChance());
  EXPECT_FALSE(world.StoredEndless().contains("gameField"));
  // Three turns had reached wave 4. The refusal came before the fatal move could spawn wave 5, so
  // 4 is the score that counts.
  EXPECT_EQ(world.save->OldBestScore(), 4);
}

TEST(EndlessMode, ARunLeftWhileAnAdPlaysIsNotHandedBackItsMove) {
  ModeWorld world;
  world.adConfig.WaveNumberCfg = {true, 2, 0};
  world.selector->StartEndlessMode();
  world.ads.hold = true;
  world.Turn();
  ASSERT_TRUE(world.Logged("interstitial WaveNum"));
  // Leaves the run while its turn is still waiting for the ad on wave 2.
  world.injector.Get<LeaveGameSignal>()->Dispatch(LeaveGameData{LeaveGameArgs::None, 0});
  world.log.clear();
  // The ad ends normally after the run is gone. The waiting turn has to notice this, or it would
  // open the board for a run that no longer exists.
  world.ads.pending->TrySetResult(AdWatchResult::Watched);
  world.dispatcher.RunPosted();
  EXPECT_FALSE(world.Logged("drag true"));
}
}  // namespace
}  // namespace mg::test
