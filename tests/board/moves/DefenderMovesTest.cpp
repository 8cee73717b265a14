// The player's moves on the packaged board: each kind re-seats the defenders, reports the
// move and ends the player's move exactly once, or is refused with the board unchanged.
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "platform/log/Log.h"
#include "tests/board/moves/MoveBoard.h"

namespace mg::test {

using Type = DefenderModel::DefenderType;
using Strings = std::vector<std::string>;

// Each case sets the modifiers after the board is built but before Seat, because the load dispatch
// is what reads them. Price and lock are separate results: a free run clears the lock and leaves
// the price at 3, while a double price changes only the price, 3 to 6.
TEST(DefenderLoad, BuildsTheLevelRowWithTheRunsModifiersOnce) {
  struct Case {
    int damageMultiplier;
    bool doublePrice;
    bool free;
    bool locked;
    std::int64_t damage;
    int price;
    bool stillLocked;
  };
  // Packaged level 7: 64 damage, 1 shot, 3 keys.
  const Case cases[] = {{1, false, false, true, 64, 3, true},
                        {2, false, false, true, 128, 3, true},
                        {1, true, false, true, 64, 6, true},
                        {1, false, true, true, 64, 3, false},
                        {3, true, false, false, 192, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x" << c.damageMultiplier << " double " << c.doublePrice << " free " << c.free);
    MoveBoard board;
    board.modifiers.damage = c.damageMultiplier;
    board.modifiers.doublePrice = c.doublePrice;
    board.modifiers.free = c.free;
    // The dispatch inside Seat has to finish the load before it returns, so no frame is run here
    // before the view and its record are read.
    DefenderView* view = board.Seat(board.Slot(3), 7, c.locked, Type::Triple);
    ASSERT_NE(view, nullptr) << "the view stands in the slot when the dispatch returns";
    const DefenderModel& model = *view->Model();
    EXPECT_TRUE(model.DoOverride());
    EXPECT_EQ(model.Type, Type::Triple);
    EXPECT_EQ(model.Level, 7);
    EXPECT_EQ(model.Damage(), c.damage);
    EXPECT_EQ(model.ShotsCount(), 1);
    EXPECT_EQ(model.Price(), c.price);
    EXPECT_EQ(model.Locked, c.stillLocked);
    // With one shot, the damage per shot equals the record's damage. At multiplier 2 the row's 64
    // becomes 128; if the view multiplied the record's figure again, this would read 256.
    EXPECT_EQ(view->DamagePerShot(), c.damage) << "the gun takes the record's damage, multiplied once";
  }
}

// A load that fails must fail before it touches the slot: an occupied slot keeps its old defender
// and an empty one stays empty.
TEST(DefenderLoad, AMissingTemplateLeavesTheSlotAsItWas) {
  MoveBoard board;
  const Handle<DefenderView> old(board.Seat(board.Slot(0), 2));
  // Rows are indexed by level minus one, so row 2 is level 3. The level 2 defender is already
  // seated from row 1 and is not affected.
  board.config.Damage.Defenders.at(2).Prefab = 99;
  // Seat returns whatever stands in the slot after the dispatch, so a failed load hands back the
  // former occupant here and null on the empty slot below.
  EXPECT_EQ(board.Seat(board.Slot(0), 3), old.Get());
  EXPECT_EQ(board.Seat(board.Slot(1), 3), nullptr);
  // A frame gives a pending destruction the chance to take effect, so the handle would turn
  // invalid if the failed load had removed the old defender.
  board.turn.board.Frame();
  ASSERT_TRUE(old.Valid());
  EXPECT_EQ(board.Slot(0).Defender(), old.Get());
}

TEST(DefenderMove, StandsOnTheEmptySlotAtOnceAndEndsTheMove) {
  struct Case {
    bool fromSpawn;
    const char* report;
  };
  // Both cases raise the same signal. The source slot alone decides the report: a grid slot gives
  // "moved", the spawn slot gives "placed".
  for (const Case& c : {Case{false, "moved"}, Case{true, "placed"}}) {
    SCOPED_TRACE(c.report);
    MoveBoard board;
    DefenderPlaceholder& from = c.fromSpawn ? board.SpawnSlot() : board.Slot(0);
    DefenderView* moved = board.Seat(from, 2);
    board.Seat(board.Slot(5), 1);
    board.Move(from, board.Slot(4));
    // These checks run before any frame, which pins the move as immediate, unlike a swap or a
    // merge.
    EXPECT_EQ(board.Slot(4).Defender(), moved);
    EXPECT_TRUE(from.Empty());
    // The view must be a child of the target slot as well as its recorded defender. A local
    // position near zero then means that it stands on the slot's centre.
    EXPECT_EQ(&moved->transform().Parent()->gameObject(), &board.Slot(4).gameObject());
    EXPECT_LT(glm::length(moved->transform().LocalPosition()), 1e-4f);
    EXPECT_EQ(board.reports.calls, Strings{c.report});
    EXPECT_EQ(board.endMoves, 1);
    EXPECT_TRUE(board.drag.empty()) << "a move leaves dragging to the running mode";
    // A second of updates follows to catch work left over from the move, such as a late second end
    // of the move.
    board.Settle();
    EXPECT_EQ(board.Slot(4).Defender(), moved);
    EXPECT_EQ(board.endMoves, 1);
  }
}

// A refusal shows in four places: the defender stays in its slot, the other slot stays empty,
// nothing is reported and the move does not end.
TEST(DefenderMove, RefusedMovesLeaveTheBoardUnchanged) {
  struct Case {
    const char* name;
    bool lockedSpawn;
    bool ontoOwnSlot;
  };
  for (const Case& c : {Case{"locked spawn defender", true, false}, Case{"onto its own slot", false, true}}) {
    SCOPED_TRACE(c.name);
    MoveBoard board;
    DefenderPlaceholder& from = c.ontoOwnSlot ? board.Slot(2) : board.SpawnSlot();
    DefenderView* defender = board.Seat(from, 3, c.lockedSpawn);
    // In the own-slot case source and target are the same object. A move that filled the target
    // and then cleared the source would lose the defender, so this has to be refused before either
    // step.
    board.Move(from, c.ontoOwnSlot ? from : board.Slot(4));
    board.Settle();
    EXPECT_EQ(from.Defender(), defender) << "still there, not destroyed";
    EXPECT_TRUE(board.Slot(4).Empty());
    EXPECT_TRUE(board.reports.calls.empty());
    EXPECT_EQ(board.endMoves, 0);
  }
  MoveBoard board;
  board.Move(board.Slot(0), board.Slot(1));  // nothing to move
  EXPECT_EQ(board.endMoves, 0);
}

// A swap has two phases. Dragging stops at the dispatch, and the slots trade their defenders,
// report and end the move once the animation has run.
TEST(DefenderSwap, TradesSlotsAfterTheAnimationAndEndsTheMoveOnce) {
  MoveBoard board;
  DefenderView* a = board.Seat(board.Slot(0), 1, false, Type::Simple);
  DefenderView* b = board.Seat(board.Slot(8), 3, false, Type::Explode);
  board.Swap(board.Slot(0), board.Slot(8));
  EXPECT_EQ(board.drag, std::vector<bool>{false}) << "dragging stops before the animation";
  EXPECT_EQ(board.Slot(0).Defender(), a) << "the swap waits for its animation";
  EXPECT_EQ(board.endMoves, 0);
  board.Settle();
  EXPECT_EQ(board.Slot(0).Defender(), b);
  EXPECT_EQ(board.Slot(8).Defender(), a);
  // Both views survive the swap, so the raw pointers remain usable. Each is checked against its
  // new parent slot, which shows that neither was left partway along the animation.
  for (DefenderView* view : {a, b}) {
    EXPECT_LT(glm::length(view->transform().LocalPosition()), 1e-4f) << "seated on its new slot's centre";
  }
  EXPECT_EQ(board.reports.calls, Strings{"swapped"});
  EXPECT_EQ(board.endMoves, 1);
  EXPECT_EQ(board.drag, std::vector<bool>{false}) << "dragging comes back only with the running mode";
}

// The levels 2 and 4 play no part in the refusal; the spawn slot as source does. The empty drag
// list shows that the refusal comes before dragging is switched off.
TEST(DefenderSwap, ASpawnDefenderIsNotSwappedOntoTheGrid) {
  MoveBoard board;
  DefenderView* spawned = board.Seat(board.SpawnSlot(), 2);
  DefenderView* grid = board.Seat(board.Slot(1), 4);
  board.Swap(board.SpawnSlot(), board.Slot(1));
  board.Settle();
  EXPECT_EQ(board.SpawnSlot().Defender(), spawned);
  EXPECT_EQ(board.Slot(1).Defender(), grid);
  EXPECT_TRUE(board.drag.empty());
  EXPECT_TRUE(board.reports.calls.empty());
  EXPECT_EQ(board.endMoves, 0);
}

// Merging destroys both defenders and loads a new one in the target slot, one level up: 2 and 2
// give 3. The result is unlocked and takes its type from the target.
TEST(DefenderMerge, TheReceivingDefenderRisesOneLevelOnItsSlot) {
  struct Case {
    bool fromSpawn;
    const char* report;
  };
  for (const Case& c : {Case{false, "merged"}, Case{true, "placed and merged"}}) {
    SCOPED_TRACE(c.report);
    MoveBoard board;
    DefenderPlaceholder& from = c.fromSpawn ? board.SpawnSlot() : board.Slot(0);
    // Handles are held instead of pointers because both views are gone after the merge, and Valid
    // can still be asked then. The two types differ so that the result shows which one was kept.
    const Handle<DefenderView> dragged(board.Seat(from, 2, false, Type::Simple));
    const Handle<DefenderView> received(board.Seat(board.Slot(1), 2, false, Type::Triple));
    board.Merge(from, board.Slot(1));
    EXPECT_EQ(board.drag, std::vector<bool>{false});
    EXPECT_EQ(board.endMoves, 0);
    board.Settle();
    EXPECT_TRUE(from.Empty());
    EXPECT_FALSE(dragged.Valid());
    EXPECT_FALSE(received.Valid());
    DefenderView* merged = board.Slot(1).Defender();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Model()->Type, Type::Triple) << "the type of the defender dropped on";
    EXPECT_EQ(merged->Model()->Level, 3);
    EXPECT_FALSE(merged->Model()->Locked);
    EXPECT_NEAR(merged->transform().LocalScale().x, 1.0f, 1e-4f) << "the new defender has scaled in";
    EXPECT_EQ(board.reports.calls, Strings{c.report});
    EXPECT_EQ(board.endMoves, 1);
    EXPECT_TRUE(board.ads.placements.empty());
  }
}

// An ad needs three things at once: the placement is enabled, the merged level reaches the minimum
// tier, and that level is higher than the other defenders on the grid. Two level 4 defenders give
// 5, so a level 6 standing elsewhere rules the ad out. With the boost the merge rises two levels
// to 6, and it is this boosted level that is compared with the minimum of 6.
TEST(DefenderMerge, ANewHighestTierMayShowAnInterstitialBeforeTheMoveEnds) {
  struct Case {
    const char* name;
    int otherLevel;  // another grid defender's level, 0 for none
    bool boost;
    int minimumTier;
    bool enabled;
    int mergedLevel;
    bool ad;
  };
  const Case cases[] = {
      {"new tier 5", 0, false, 5, true, 5, true},
      {"below the least tier", 0, false, 6, true, 5, false},
      {"a higher defender stands", 6, false, 5, true, 5, false},
      {"boosted to 6", 0, true, 6, true, 6, true},
      {"placement off", 0, false, 5, false, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveBoard board;
    board.modifiers.boost = c.boost;
    board.adConfig.MergeNewTierCfg = {c.enabled, c.minimumTier};
    board.Seat(board.Slot(0), 4);
    board.Seat(board.Slot(1), 4);
    if (c.otherLevel > 0) board.Seat(board.Slot(6), c.otherLevel);
    board.Merge(board.Slot(0), board.Slot(1));
    board.Settle();
    EXPECT_EQ(board.LevelOn(board.Slot(1)), c.mergedLevel);
    if (!c.ad) {
      // Without an ad, the one Settle above is enough for the move to end.
      EXPECT_TRUE(board.ads.placements.empty());
      EXPECT_EQ(board.endMoves, 1);
      continue;
    }
    EXPECT_EQ(board.ads.placements, Strings{"MergeNewTier"});
    // The held ad has not completed, so the merge is already on the board while the end of the
    // move still waits for it.
    EXPECT_EQ(board.endMoves, 0) << "the move ends when the ad has";
    // Even an ad that could not be shown completes the wait. The short run of frames after it lets
    // the waiting command go on and end the move.
    board.ads.Finish(AdWatchResult::NotAvailable);
    board.Settle(0.1);
    EXPECT_EQ(board.endMoves, 1);
    EXPECT_EQ(board.LevelOn(board.Slot(1)), c.mergedLevel) << "the ad's outcome does not change the merge";
  }
}

// By the time the build fails, both source defenders are used up and the merge is reported. The
// move must still end, or the turn would stay with the player and never go on.
TEST(DefenderMerge, AMergedDefenderThatCannotBeBuiltStillEndsTheMove) {
  MoveBoard board;
  board.Seat(board.Slot(0), 2);
  board.Seat(board.Slot(1), 2);
  // The row is broken only after both level 2 defenders are seated, so the failure falls on the
  // merged defender alone.
  board.config.Damage.Defenders.at(2).Prefab = 99;  // level 3 has no template
  LogCapture log;
  board.Merge(board.Slot(0), board.Slot(1));
  board.Settle();
  EXPECT_TRUE(board.Slot(0).Empty());
  EXPECT_TRUE(board.Slot(1).Empty());
  EXPECT_TRUE(log.Contains("could not be built"));
  EXPECT_EQ(board.reports.calls, Strings{"merged"});
  EXPECT_EQ(board.endMoves, 1) << "the turn goes on";
}

// A merge needs equal levels, a grid slot as target and a level above to rise to. The last two
// cases have equal levels, so it is the spawn slot and the top level 20 that refuse them.
TEST(DefenderMerge, RefusedMergesPutTheDefenderBack) {
  struct Case {
    const char* name;
    int draggedLevel;
    int targetLevel;
    bool ontoSpawn;
  };
  for (const Case& c : {Case{"levels differ", 2, 3, false}, Case{"onto the spawn slot", 2, 2, true},
                        Case{"highest level", 20, 20, false}}) {
    SCOPED_TRACE(c.name);
    MoveBoard board;
    DefenderPlaceholder& target = c.ontoSpawn ? board.SpawnSlot() : board.Slot(1);
    DefenderView* dragged = board.Seat(board.Slot(0), c.draggedLevel);
    DefenderView* other = board.Seat(target, c.targetLevel);
    // This lifts the defender off its centre as a drag would. Without it the local position would
    // be zero from the start, and the check for its return would prove nothing.
    dragged->transform().SetPosition(dragged->transform().Position() + glm::vec3(0.5f, 1, 0.5f));
    board.Merge(board.Slot(0), target);
    board.Settle();
    EXPECT_EQ(board.Slot(0).Defender(), dragged);
    EXPECT_EQ(target.Defender(), other);
    EXPECT_LT(glm::length(dragged->transform().LocalPosition()), 1e-4f) << "back on its slot";
    EXPECT_TRUE(board.drag.empty());
    EXPECT_EQ(board.endMoves, 0);
  }
}

// A sale is allowed only if the defender is unlocked and another that can be played remains: one
// on the grid, or an unlocked one on the spawn slot. With {1} on the grid and a locked spawn
// defender the sale is refused; with the same spawn defender unlocked it goes through.
TEST(DefenderSell, SellsAnUnlockedDefenderOnlyWhileAMoveRemains) {
  struct Case {
    const char* name;
    std::vector<int> grid;  // levels on slots 0, 1, ...
    int spawnLevel;         // 0: empty spawn slot
    bool spawnLocked;
    bool sellSpawn;
    bool sold;
  };
  const Case cases[] = {
      {"one of two grid defenders", {1, 2}, 3, true, false, true},
      {"the last defender, the spawn one locked", {1}, 3, true, false, false},
      {"the last defender, no spawn defender", {1}, 0, false, false, false},
      {"the last grid defender, the spawn one free", {1}, 3, false, false, true},
      {"the spawn defender with the grid empty", {}, 3, false, true, false},
      {"the spawn defender beside a grid defender", {2}, 3, false, true, true},
      {"a locked spawn defender", {2, 2}, 3, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveBoard board;
    for (std::size_t i = 0; i < c.grid.size(); ++i) board.Seat(board.Slot(int(i)), c.grid[i]);
    if (c.spawnLevel > 0) board.Seat(board.SpawnSlot(), c.spawnLevel, c.spawnLocked);
    // Grid sales always take slot 0, so a case that sells from the grid needs at least one level
    // in its list.
    DefenderPlaceholder& slot = c.sellSpawn ? board.SpawnSlot() : board.Slot(0);
    // The handle is taken before the sale, since afterwards the slot may be empty and could not
    // tell whether the view was destroyed or merely detached.
    const Handle<DefenderView> defender(slot.Defender());
    board.Sell(slot);
    board.turn.board.Frame();
    EXPECT_EQ(slot.Empty(), c.sold);
    EXPECT_EQ(defender.Valid(), !c.sold);
    EXPECT_EQ(board.economy.Currency(), 0) << "an unlocked defender's price is nothing";
    EXPECT_EQ(board.endMoves, 0) << "the player keeps the move";
    EXPECT_TRUE(board.drag.empty());
    EXPECT_TRUE(board.reports.calls.empty());
  }
}

}  // namespace mg::test

namespace mg::test {
namespace {

// The three moves share one body through a member pointer. Each target is chosen so that the move
// would otherwise be accepted: an equal level for the merge, an empty slot for the move, a
// different level for the swap. The tutorial step is then the only reason left for a refusal.
TEST(TutorialMoveCheck, AStepThatRefusesTheMoveStopsItBeforeItHappensAndSellingPassesNoCheck) {
  struct Case {
    const char* name;
    void (MoveBoard::*move)(DefenderPlaceholder&, DefenderPlaceholder&);
    int targetLevel;  // 0: the target slot is empty
  };
  for (const Case& c : {Case{"merge", &MoveBoard::Merge, 2}, Case{"move", &MoveBoard::Move, 0},
                        Case{"swap", &MoveBoard::Swap, 3}}) {
    SCOPED_TRACE(c.name);
    MoveBoard board;
    board.turn.tutorial.allowMoves = false;
    DefenderView* dragged = board.Seat(board.Slot(0), 2);
    // For the plain move this is null, so the later comparison also checks that the target slot
    // stayed empty.
    DefenderView* other = c.targetLevel > 0 ? board.Seat(board.Slot(1), c.targetLevel) : nullptr;
    dragged->transform().SetPosition(dragged->transform().Position() + glm::vec3(0.5f, 1, 0.5f));
    (board.*c.move)(board.Slot(0), board.Slot(1));
    board.Settle();
    EXPECT_EQ(board.Slot(0).Defender(), dragged);
    EXPECT_EQ(board.Slot(1).Defender(), other);
    EXPECT_EQ(board.LevelOn(board.Slot(0)), 2);
    EXPECT_LT(glm::length(dragged->transform().LocalPosition()), 1e-4f) << "back on its slot";
    EXPECT_EQ(board.endMoves, 0);
    EXPECT_TRUE(board.reports.calls.empty());
  }
  MoveBoard board;
  board.turn.tutorial.allowMoves = false;
  board.Seat(board.Slot(0), 1);
  // The second defender keeps the sale legal by its own rule; the last playable defender could not
  // be sold, whatever the tutorial allows.
  board.Seat(board.Slot(1), 2);
  board.Sell(board.Slot(0));
  board.Settle();
  EXPECT_EQ(board.Slot(0).Defender(), nullptr);
}

}  // namespace
}  // namespace mg::test
