// The Endless save member "EndlessMode": best scores, the reset at game over, the gems counted
// in an attempt, the boss fight it stores, and the refusal of a stored run that cannot be true.
#include <gtest/gtest.h>

#include "board/defenders/DefenderViewConfig.h"
#include "core/contracts/Currencies.h"
#include "platform/log/Log.h"
#include "tests/modes/ModeWorld.h"

namespace mg::test {
namespace {

// The stored best of 25 is below the run's own 40, so the two reads differ: BestScore() answers
// the higher of the two, while OldBestScore() still gives the 25 that was stored.
TEST(EndlessModeSave, TheBestScoreCountsTheSavedRun) {
  ModeWorld world;
  EndlessModeSaveData data;
  data.Score = 40;
  data.BestScore = 25;
  ASSERT_TRUE(world.save->Deserialize(data, {}));
  EXPECT_EQ(world.save->BestScore(), 40);
  EXPECT_EQ(world.save->OldBestScore(), 25);
}

// Two runs end against a stored best of 30. A final score of 12 leaves the best at 30, and a score
// of 45 raises it to 45.
TEST(EndlessModeSave, AResetClearsTheRunKeepsTheAttemptsAndRaisesTheBest) {
  for (const auto& [score, best] : {std::pair{12, 30}, {45, 45}}) {
    ModeWorld world;
    EndlessModeSaveData data;
    data.BestScore = 30;
    data.CurrentAttempt = 6;
    data.SpawnLevelMax = 9;
    data.CheaterFlag = true;
    ASSERT_TRUE(world.save->Deserialize(data, {}));
    // The current level is below the stored maximum of 9, so the save made next would lower that
    // maximum if it simply copied the level.
    world.spawn.currentLevel = 4;
    // This save and the setters after it move the run's counters and flags away from zero and
    // false. Without them the checks after ResetSave would also pass on a reset that clears
    // nothing.
    world.save->MakeSave(score, score);
    world.save->SetLastChance(true);
    world.save->SetRewindsMadeAd(2);
    world.save->SetFreezeUseCount(3);
    world.save->SetHalveHPFreeUseCount(1);
    world.save->SetCurrentAttemptGemsCollected(8);
    world.save->SetIsHeadstart(true);
    world.save->ResetSave(score);
    const Json stored = world.StoredEndless();
    EXPECT_EQ(stored["BestScore"], best) << score;
    // The absence of the field, not an empty field, marks that no run is stored.
    EXPECT_FALSE(stored.contains("gameField")) << stored.dump();
    for (const char* zero : {"Score", "Wave", "RewindsMadeAd", "CurrentAttemptGemsCollected", "FreezeUseCount",
                             "HalveHPFreeUseCount", "FreezingTurns"})
      EXPECT_EQ(stored[zero], 0) << zero;
    EXPECT_EQ(stored["LastChance"], false);
    EXPECT_EQ(stored["IsHeadstart"], false);
    // The attempt number, the highest spawn level and the cheater flag belong to the player and
    // not to the run, so a reset has to carry them over unchanged.
    EXPECT_EQ(stored["CurrentAttempt"], 6);
    EXPECT_EQ(stored["SpawnLevelMax"], 9) << "never lowered";
    EXPECT_EQ(stored["CheaterFlag"], true);
    EXPECT_FALSE(stored["BossFightSave"].contains("Way")) << "a reset fight has no way";
  }
}

// MakeSave reads the spawner, the boss fight and the freeze at the moment it is called, so the
// world is given its values first. Each value is different from its neighbours where a mix-up
// between fields would otherwise go unseen.
TEST(EndlessModeSave, ASaveCapturesTheBoardAndTheFightAndRaisesTheSpawnLevel) {
  ModeWorld world;
  world.spawn.spawnCount = 7;
  world.spawn.startLevel = 2;
  world.spawn.currentLevel = 5;
  world.boss.wave = 2;
  world.freeze.turns = 3;
  world.save->MakeSave(18, 18);
  // This copy is taken before the second save below, so it keeps wave 18 and is the form that is
  // read back at the end.
  const Json stored = world.StoredEndless();
  EXPECT_EQ(stored["Wave"], 18);
  EXPECT_EQ(stored["gameField"]["PlacedDefs"], 7);
  EXPECT_EQ(stored["gameField"]["StartSpawnLevel"], 2);
  EXPECT_EQ(stored["gameField"]["AlreadyCollectedKeys"], 3) << "no key slots: the price";
  EXPECT_EQ(stored["BossFightSave"]["BossFightWave"], 2);
  EXPECT_TRUE(stored["BossFightSave"].contains("Way"));
  EXPECT_EQ(stored["FreezingTurns"], 3);
  EXPECT_EQ(stored["SpawnLevelMax"], 5);
  // The level falls from 5 to 2 before the second save. The maximum must stay at 5, because it
  // follows the highest level seen and not the latest one.
  world.spawn.currentLevel = 2;
  world.save->MakeSave(19, 19);
  EXPECT_EQ(world.save->SpawnLevelMax(), 5);

  // The stored form reads back into the same record.
  EndlessModeSaveData back;
  // The record is read from the first save's JSON but its fight is compared with the current one.
  // They match because nothing touches the boss between the two saves.
  ASSERT_TRUE(ReadJson(stored, back).Ok()) << stored.dump();
  ASSERT_TRUE(back.gameField.has_value());
  EXPECT_EQ(back.gameField->PlacedDefs, 7);
  EXPECT_EQ(back.BossFightSave, world.save->Serialize().BossFightSave);
}

// A change counts only when its currency is Stars, its transaction is a receipt and its info is
// "StarDestroyed". The last three cases each break one of these conditions and must add nothing.
TEST(EndlessModeSave, CountsOnlyTheGemsGemBlocksPayDuringAnEndlessRun) {
  const struct {
    const char* name;
    const ICurrencyType* currency;
    TransactionType type;
    const char* info;
    double delta;
    int counted;
  } cases[] = {
      {"a gem block", &Stars::Instance(), TransactionType::Received, "StarDestroyed", 1, 1},
      {"a doubled gem block, cut to a whole number", &Stars::Instance(), TransactionType::Received, "StarDestroyed",
       2.7, 2},
      {"a goal's gems", &Stars::Instance(), TransactionType::Received, "GoalCompleted", 5, 0},
      {"a spending", &Stars::Instance(), TransactionType::Spend, "StarDestroyed", -3, 0},
      {"another currency", &FreeKey::Instance(), TransactionType::Received, "StarDestroyed", 1, 0},
  };
  // A fresh world for each case starts the gem count at zero, so one case can't add to the next.
  for (const auto& c : cases) {
    ModeWorld world;
    AccountChangedArgs args;
    args.Type = c.currency;
    args.Delta = Amount(c.delta);
    args.Transaction = TransactionInfo{c.info, c.type};
    // The request count is taken just before the dispatches and compared after them, which shows
    // that counting gems does not ask for a save by itself.
    const int requests = world.saveRequests;
    world.injector.Get<AccountValueChanged>()->Dispatch(args);
    // The second dispatch shows that gems add up and that each payment is cut on its own: 2.7
    // twice gives 2 + 2 = 4, while cutting the sum of 5.4 would give 5.
    world.injector.Get<AccountValueChanged>()->Dispatch(args);
    EXPECT_EQ(world.save->CurrentAttemptGemsCollected(), 2 * c.counted) << c.name;
    EXPECT_EQ(world.saveRequests, requests) << c.name << ": stored with the run's next save";
  }
}

/// A stored record whose run fits the packaged 7-column, 3-row grid and 7-row field.
EndlessModeSaveData SoundRun() {
  // Several values sit right at a limit, so that a case can break a rule with one small change and
  // an overly strict check would refuse the sound run too.
  EndlessModeSaveData data;
  data.Wave = data.Score = 14;
  data.BestScore = 33;
  data.CurrentAttempt = 5;
  data.SpawnLevelMax = 6;
  SerializedGameField field;
  field.PlacedDefs = 9;
  DefenderModel defender(DefenderModel::DefenderType::Simple, 3, false);
  // Slots run from 0 to 20 on a grid of 7 by 3, so this is the last one, and the first case only
  // has to move it to 21.
  defender.StartPosition = 20;
  field.Defs = {defender};
  // The block stands in the last column and the last row, 6 and 6, and a step to 7 leaves the
  // field.
  field.Atts = {{6, 6, 10, 1}};
  field.Keys = {{0, 0}};
  field.Stars = {{3, 2}};
  data.gameField = field;
  // The route has four moves, which is why a boss turn of 5 lies beyond it.
  data.BossFightSave = BossFightSave{2, std::vector<BossMoveDirection>(4, BossMoveDirection::Down), 3, 0};
  return data;
}

// Each case makes one change to the sound run and names a piece of the message it must cause.
// Checking the message as well as the refusal proves that the intended rule fired and not another
// one.
TEST(EndlessModeSave, ARunThatCannotBeTrueIsDroppedAndTheBestScoreKept) {
  const struct {
    const char* name;
    // A plain function pointer is enough here because the lambdas in the table capture nothing.
    void (*spoil)(EndlessModeSaveData&);
    const char* logged;
  } cases[] = {
      {"a defender on a slot outside the grid", [](EndlessModeSaveData& d) { d.gameField->Defs[0].StartPosition = 21; },
       "outside the grid"},
      {"two defenders on one slot",
       [](EndlessModeSaveData& d) { d.gameField->Defs.push_back(d.gameField->Defs[0]); }, "two defenders"},
      {"a level beyond the table", [](EndlessModeSaveData& d) { d.gameField->Defs[0].Level = 99; }, "beyond the table"},
      {"a block with no hit points", [](EndlessModeSaveData& d) { d.gameField->Atts[0].Hp = 0; }, "hit points"},
      {"a block off the field", [](EndlessModeSaveData& d) { d.gameField->Atts[0].Y = 7; }, "outside the field"},
      {"a gem block past the last column", [](EndlessModeSaveData& d) { d.gameField->Stars[0].X = 7; }, "outside the field"},
      {"a boss turn beyond its route", [](EndlessModeSaveData& d) { d.BossFightSave->BossFightWave = 5; },
       "beyond its route"},
      {"a negative wave", [](EndlessModeSaveData& d) { d.Wave = -2; }, "negative wave"},
      {"a block through the defence with no prompt open", [](EndlessModeSaveData& d) { d.gameField->Atts[0].Y = -1; },
       "outside the field"},
      {"a block two rows through at the prompt",
       [](EndlessModeSaveData& d) {
         // With the prompt open, row -1 is still accepted, so the case has to go one row further
         // to be refused.
         d.LastChance = true;
         d.gameField->Atts[0].Y = -2;
       },
       "outside the field"},
  };
  const DefenderViewConfig levels = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  // The sound run uses level 3 and the spoiled one level 99. These two checks stop the test early
  // if the packaged table no longer holds the first or has grown past the second.
  ASSERT_LT(3, int(levels.GetDamage().Defenders.size()));
  ASSERT_GT(99, int(levels.GetDamage().Defenders.size()));
  {
    // The untouched run is tried first. If it were refused, the refusals below would prove nothing
    // about the single change each case makes.
    ModeWorld world;
    world.injector.Bind<DefenderViewConfig>().ToValue(const_cast<DefenderViewConfig&>(levels));
    EXPECT_TRUE(world.save->Deserialize(SoundRun(), {})) << "the sound run itself is taken";
    // The same block at row -1 is refused in the table below while LastChance is false, so the
    // flag alone decides between the two results.
    EndlessModeSaveData atPrompt = SoundRun();
    atPrompt.LastChance = true;
    atPrompt.gameField->Atts[0].Y = -1;
    EXPECT_TRUE(world.save->Deserialize(atPrompt, {})) << "the prompt's save keeps the blocks that came through";
  }
  for (const auto& c : cases) {
    ModeWorld world;
    world.injector.Bind<DefenderViewConfig>().ToValue(const_cast<DefenderViewConfig&>(levels));
    EndlessModeSaveData data = SoundRun();
    c.spoil(data);
    LogCapture capture;
    // A refusal still has an effect: the call returns false, yet the player's own values from the
    // record are held for the PrepareInitial that follows.
    EXPECT_FALSE(world.save->Deserialize(data, {})) << c.name;
    EXPECT_TRUE(capture.Contains(c.logged)) << c.name;
    world.save->PrepareInitial();  // what the save system does with a refused member
    // The run is gone and its wave is back to 0, while the best score 33, attempt 5 and spawn
    // level 6 come from the refused record.
    EXPECT_FALSE(world.endless->HasSavedGame()) << c.name;
    EXPECT_EQ(world.save->OldBestScore(), 33) << c.name;
    EXPECT_EQ(world.save->CurrentAttempt(), 5) << c.name;
    EXPECT_EQ(world.save->SpawnLevelMax(), 6) << c.name;
    EXPECT_EQ(world.save->Wave(), 0) << c.name;
    // The held values serve one PrepareInitial only. A second call must not find them again, or an
    // old best score would turn up in an unrelated first start.
    world.save->PrepareInitial();
    EXPECT_EQ(world.save->OldBestScore(), 0) << c.name << ": a later first start starts from nothing";
  }
}

}  // namespace
}  // namespace mg::test
