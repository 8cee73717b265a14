// The wallet's member of a real save file, read the way the game reads it at start-up.
#include <limits>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "../saves/SaveTestSupport.h"

namespace mg {
namespace {
using namespace savetest;

// Each record is packed into a save, loaded by a full start and checked in three places: the
// wallet in memory, the log and the file written afterwards. A non-finite amount or spent value
// refuses the whole record, while a negative one only turns that number into 0, so -5 with 3 spent
// loads as 0 and 3.
TEST(WalletSave, AmountsThatAreNoMoneyAreRefusedAndNegativesReadAsZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    Json amount;
    Json spent;
    bool refused;
    bool clamped;
    double gems;  // after the start; a refused record gives the first start's 50
    double spentAfter;
  } cases[] = {
      {"NaN", nan, 3.0, true, false, 50, 0},
      {"+inf", inf, 3.0, true, false, 50, 0},
      {"-inf", -inf, 3.0, true, false, 50, 0},
      {"NaN as text, as older builds wrote it back", "NaN", 3.0, true, false, 50, 0},
      {"spent +inf", 10.0, inf, true, false, 50, 0},
      {"negative", -5.0, 3.0, false, true, 0, 3},
      {"negative spent", 10.0, -2.0, false, true, 10, 0},
      {"a fraction", 12.5, 3.0, false, false, 12.5, 3},
  };
  for (const auto& c : cases) {
    MemoryFileStorage storage;
    const Bytes original = TestPacker()->Pack(
        Document(8, {{"Wallet", {{"accounts", Json::array({{{"currency", "Stars"}, {"amount", c.amount}, {"spent", c.spent}}})}}},
                     {"SMult", {{"IsActive", true}}}}));
    storage.Put("save.dat", original);
    LogCapture log;
    {
      // Lives in its own block, so the world is gone before the storage is inspected below.
      SaveWorld world(storage);
      world.Start();
      // Even with a refused wallet the player still counts as a returning one.
      EXPECT_FALSE(world.injector.Get<SaveHolder>()->FirstLogin()) << c.name;
      EXPECT_EQ(world.wallet->GetAmountOf(Stars::Instance()), Amount(c.gems)) << c.name;
      EXPECT_EQ(world.wallet->GetAccount(Stars::Instance())->Spent(), Amount(c.spentAfter)) << c.name;
      EXPECT_TRUE(world.flag.record.IsActive) << c.name << ": the other members still load";
      EXPECT_EQ(log.Contains("which is no amount of money"), c.refused) << c.name;
      EXPECT_EQ(log.Contains("Could not insert into"), c.refused) << c.name;
      EXPECT_EQ(log.Contains("read as 0"), c.clamped) << c.name;
      world.LateUpdate();
    }
    // Only a refusal sets a copy aside, and it must equal the original bytes so that nothing of
    // the old save is lost.
    const auto kept = KeptAside(storage, "refused");
    EXPECT_EQ(kept.size(), c.refused ? 1u : 0u) << c.name;
    // The size is tested again because a failed EXPECT does not stop the test, and kept[0] needs
    // an element.
    if (c.refused && kept.size() == 1) {
      EXPECT_EQ(storage.Read(kept[0]), original) << c.name;
    }
    // The new save holds the corrected numbers, so the next start reads them without another
    // refusal or clamp.
    const Json written = TestPacker()->Unpack(storage.Read("save.dat"))["Wallet"]["accounts"][0];
    EXPECT_EQ(written["amount"], c.gems) << c.name << ": " << written.dump();
    EXPECT_EQ(written["spent"], c.spentAfter) << c.name << ": " << written.dump();
  }
}

}  // namespace
}  // namespace mg
