// The Endless member of a real save file, read the way the game reads it at start-up: a
// saved run that cannot be true is dropped with the file kept aside, while the wallet and
// the best score load.
#include <gtest/gtest.h>

#include "board/defenders/DefenderViewConfig.h"
#include "modes/session/RegisterModeSaves.h"
#include "platform/log/Log.h"
#include "tests/modes/ModeWorld.h"
#include "tests/services/saves/SaveTestSupport.h"

namespace mg::test {
namespace {

// Builds the stored member as raw JSON, with the defender's slot and the block's hit points left
// open for the cases to spoil. It has no turn count, which is why the loaded run reports 0 turns
// played.
Json EndlessMember(int slot, std::int64_t hp) {
  return {{"Score", 14},
          {"BestScore", 33},
          {"Wave", 14},
          {"CurrentAttempt", 5},
          {"SpawnLevelMax", 6},
          {"gameField",
           {{"TurnNumber", 0},
            {"PlacedDefs", 9},
            {"Defs", Json::array({{{"Level", 3}, {"Type", "Simple"}, {"StartPosition", slot}, {"Locked", false}}})},
            {"Keys", Json::array()},
            {"Atts", Json::array({{{"X", 2}, {"Y", 3}, {"StartHp", 10}, {"Hp", hp}}})},
            {"Bosses", Json::array()},
            {"MegaBosses", Json::array()},
            {"Stars", Json::array()}}},
          {"LastChance", false}};
}

TEST(EndlessSaveFile, ARunThatCannotBeTrueIsDroppedTheFileKeptAsideAndTheRestLoads) {
  RegisterModeSaves();
  const DefenderViewConfig levels = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  // The first case is the control: the same file with slot 20 and 4 hit points must load whole.
  // Each of the others changes one value.
  const struct {
    const char* name;
    int slot;
    std::int64_t hp;
    bool refused;
  } cases[] = {
      {"a sound run", 20, 4, false},
      {"a defender outside the grid", 40, 4, true},
      {"a block with hit points below 1", 20, 0, true},
  };
  for (const auto& c : cases) {
    MemoryFileStorage storage;
    // The packed bytes are kept in a variable so that the copy set aside can later be compared
    // with them byte for byte.
    const Bytes original = TestPacker()->Pack(
        Document(8, {{"Wallet", {{"accounts", Json::array({{{"currency", "Stars"}, {"amount", 120}, {"spent", 0}}})}}},
                     {"EndlessMode", EndlessMember(c.slot, c.hp)}}));
    storage.Put("save.dat", original);
    // Capturing starts before the worlds exist, so messages written while the file loads are
    // included.
    LogCapture log;
    // The save list below holds a raw pointer to this world's save member. The world is therefore
    // declared outside the inner block and outlives the SaveWorld that uses the pointer.
    ModeWorld modes;
    modes.injector.Bind<DefenderViewConfig>().ToValue(const_cast<DefenderViewConfig&>(levels));
    {
      SaveWorld world(storage);
      // The member has to be in the list before Start, since that is when the file is read and
      // handed out.
      world.saveables.list.push_back(modes.save.get());
      world.Start();
      // The wallet is checked in the refused cases too, because one bad member must not cost the
      // player the rest of the file.
      EXPECT_EQ(world.wallet->GetAmountOf(Stars::Instance()), Amount(120)) << c.name;
      EXPECT_EQ(modes.save->OldBestScore(), 33) << c.name;
      EXPECT_EQ(modes.save->CurrentAttempt(), 5) << c.name;
      EXPECT_EQ(modes.endless->HasSavedGame(), !c.refused) << c.name;
      EXPECT_EQ(modes.save->TurnsPlayed(), 0) << c.name << ": a record from before the turn count";
      EXPECT_EQ(log.Contains("cannot be true"), c.refused) << c.name;
      // The update runs before the block ends, and save.dat is read again only after that, so the
      // checks below see what this session wrote.
      world.LateUpdate();
    }
    // A refusal leaves exactly one file aside and a sound run leaves none. The assertion stops the
    // test on a wrong count, so kept[0] exists when it is read.
    const auto kept = KeptAside(storage, "refused");
    ASSERT_EQ(kept.size(), c.refused ? 1u : 0u) << c.name;
    if (c.refused) EXPECT_EQ(storage.Read(kept[0]), original) << c.name;
    const Json written = TestPacker()->Unpack(storage.Read("save.dat"))["EndlessMode"];
    // The rewritten member keeps the best score in each case, but it holds a field only if the run
    // was accepted. A dropped run is thus not met again at the next load.
    EXPECT_EQ(written["BestScore"], 33) << c.name;
    EXPECT_EQ(written.contains("gameField"), !c.refused) << c.name << ": " << written.dump();

    // The next start of a dropped run is a new player's run with the old best score.
    if (c.refused) {
      // Starting again counts a new attempt, from the stored 5 to 6, and begins at wave 1 instead
      // of the dropped wave 14.
      modes.selector->StartEndlessMode();
      EXPECT_EQ(modes.endless->Wave(), 1) << c.name;
      EXPECT_EQ(modes.save->CurrentAttempt(), 6) << c.name;
      EXPECT_EQ(modes.endless->BestScore(), 33) << c.name;
    }
  }
}

}  // namespace
}  // namespace mg::test
