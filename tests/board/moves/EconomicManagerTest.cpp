/*
 * Checks the run's key balance when defenders are sold or unlocked and when there is no defender
 * at all. Where a defender is needed it is loaded through MoveBoard, so its price and lock come
 * from the packaged row and the modifiers; the null cases use a bare manager. Reset sets the
 * starting balance that each result is measured from.
 */
#include "board/economy/EconomicManager.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/board/moves/MoveBoard.h"

namespace mg::test {

TEST(EconomicManager, SellsForHalfTheShownPriceRoundedDown) {
  // Packaged rows: level 1 asks 1 key, level 4 asks 2, level 7 asks 3.
  struct Case {
    int level;
    bool locked;
    bool doublePrice;
    int sellPrice;
  };
  // Level 7 shows 3 keys and sells for 1; doubled it shows 6 and sells for 3. Unlocked it shows 0,
  // so doubling changes nothing.
  const Case cases[] = {{7, true, false, 1}, {4, true, false, 1}, {1, true, false, 0},
                        {7, true, true, 3},  {7, false, false, 0}, {7, false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " locked " << c.locked << " double " << c.doublePrice);
    MoveBoard board;
    board.modifiers.doublePrice = c.doublePrice;
    DefenderView* defender = board.Seat(board.Slot(0), c.level, c.locked);
    ASSERT_NE(defender, nullptr);
    EXPECT_EQ(board.economy.GetSellPrice(defender), c.sellPrice);
    board.economy.Reset(10);
    board.economy.SellDefender(defender);
    // A sale here only pays and leaves the view in place, so it can be repeated: a locked level 7
    // takes the balance from 10 to 11 to 12.
    board.economy.SellDefender(defender);
    EXPECT_EQ(board.economy.Currency(), 10 + 2 * c.sellPrice);
  }
}

TEST(EconomicManager, NothingToSellIsLoggedAndChangesNothing) {
  EconomicManager economy;
  economy.Reset(4);
  LogCapture log;
  EXPECT_EQ(economy.GetSellPrice(nullptr), 0);
  economy.SellDefender(nullptr);
  EXPECT_EQ(economy.Currency(), 4);
  // One message comes from the price query and one from the sale.
  EXPECT_EQ(log.Count("nothing to sell"), 2);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 2);
  EXPECT_FALSE(economy.CheckCurrencyToUnlock(nullptr));
  economy.BuyDefender(nullptr);
  EXPECT_EQ(economy.Currency(), 4);
}

TEST(EconomicManager, BuyingPaysThePriceAndUnlocks) {
  MoveBoard board;
  DefenderView* defender = board.Seat(board.Slot(0), 7, true);  // 3 keys
  EXPECT_EQ(board.economy.Currency(), 0) << "the run starts with nothing";
  board.economy.Reset(2);
  EXPECT_FALSE(board.economy.CheckCurrencyToUnlock(defender));
  board.economy.Reset(3);
  EXPECT_TRUE(board.economy.CheckCurrencyToUnlock(defender));
  board.economy.Reset(5);
  board.economy.BuyDefender(defender);
  EXPECT_EQ(board.economy.Currency(), 2);
  EXPECT_FALSE(defender->Model()->Locked);
  EXPECT_EQ(defender->Price(), 0);
  EXPECT_TRUE(board.economy.CheckCurrencyToUnlock(defender)) << "an unlocked defender costs nothing";
}

}  // namespace mg::test
