// What each gun family's shot does to the blocks it reaches, the same at 30 and at 60
// updates a second.
#include <gtest/gtest.h>

#include <vector>

#include "../BoardHostFixture.h"
#include "board/guns/BulletView.h"
#include "board/guns/CumulativeGunView.h"
#include "board/guns/ExplodeGunView.h"
#include "board/guns/SimpleGunView.h"
#include "board/guns/TripleGunView.h"
#include "platform/async/WhenAll.h"

namespace mg::test {
namespace {

// Blocks in the board's layout: columns 1.1 apart, rows 1.1 apart, centres half a unit up.
constexpr float kPitch = 1.1f;
constexpr float kRow0 = 3;
// Cell(0, 0) is {0, 0.5, 3} and Cell(1, 2) is {1.1, 0.5, 5.2}. A gun from MakeGun stands at x 0,
// so it faces column 0, and its shots travel toward higher z.
glm::vec3 Cell(int column, int row) { return {column * kPitch, 0.5f, kRow0 + row * kPitch}; }

class GunHits : public ::testing::TestWithParam<int> {
 protected:
  template <typename Gun>
  Gun& MakeGun(std::int64_t damage) {
    GameObject& object = board.Make("Gun", {0, 0.5f, 0});
    Gun& gun = object.template AddComponent<Gun>();
    // Read through the gun, so each family gets its own bullet prefab.
    gun.bulletPrefab = gun.kDefaultBullet;
    gun.paintEffectColors = {colors::Red, colors::Blue};
    // One shot a turn, unless the test calls SetDamage again.
    gun.SetDamage(damage, 1);
    return gun;
  }
  /// Fires and runs until the turn is over; the results handed to onDamageDealt.
  std::vector<DamageReceivedData> FireAndWait(GunBaseView& gun) {
    std::vector<DamageReceivedData> dealt;
    Task<void> fire = gun.Fire([&](const DamageReceivedData& data) { dealt.push_back(data); }, nullptr);
    // Three seconds is less than a bullet's life, so one that meets nothing fails here instead of
    // passing by running out.
    EXPECT_TRUE(board.RunUntilDone(fire, 3)) << "the shot did not end at the wall";
    EXPECT_FALSE(fire.IsFaulted());
    return dealt;
  }

  BoardHostFixture board{GetParam()};
};

TEST_P(GunHits, ASimpleBulletStopsAtTheFirstBlockOfItsColumn) {
  SimpleGunView& gun = MakeGun<SimpleGunView>(6);
  TestTarget& first = board.MakeTarget("First", Cell(0, 0));
  TestTarget& second = board.MakeTarget("Second", Cell(0, 1));
  board.MakeWall(12);
  const std::vector<DamageReceivedData> dealt = FireAndWait(gun);
  EXPECT_EQ(first.hits, std::vector<std::int64_t>{6});
  EXPECT_TRUE(second.hits.empty());
  ASSERT_EQ(first.paints.size(), 1u);
  // The gun picks one of its two colours, and the test does not fix which.
  EXPECT_TRUE(first.paints[0] == colors::Red || first.paints[0] == colors::Blue);
  EXPECT_EQ(dealt, (std::vector<DamageReceivedData>{{6, 0, 0}}));
}

TEST_P(GunHits, ADestroyedBlockLeavesAtOnceAndTheNextBulletGoesOn) {
  SimpleGunView& gun = MakeGun<SimpleGunView>(6);
  gun.SetDamage(6, 2);
  TestTarget& weak = board.MakeTarget("Weak", Cell(0, 0), 4);
  TestTarget& behind = board.MakeTarget("Behind", Cell(0, 2));
  board.MakeWall(12);
  const std::vector<DamageReceivedData> dealt = FireAndWait(gun);
  // The weak block was made with 4, so the 6-damage bullet reports only the 4 it could take; with
  // that block gone at once, the second bullet finds the way open and deals its full 6 two rows
  // back.
  EXPECT_EQ(dealt, (std::vector<DamageReceivedData>{{4, 0, 0}, {6, 0, 0}}));
  EXPECT_EQ(behind.hits, std::vector<std::int64_t>{6});
  (void)weak;
}

// All three blocks stand in row 0, so the side bullets must be over the columns 1.1 to either side
// by the time they reach z 3. Only the centre block takes the gun's own 10.
TEST_P(GunHits, TripleSideBulletsCarryTheSideDamageIntoTheNeighbouringColumns) {
  TripleGunView& gun = MakeGun<TripleGunView>(10);
  gun.sideDamage = 3;
  TestTarget& left = board.MakeTarget("Left", Cell(-1, 0));
  TestTarget& centre = board.MakeTarget("Centre", Cell(0, 0));
  TestTarget& right = board.MakeTarget("Right", Cell(1, 0));
  board.MakeWall(12);
  const std::vector<DamageReceivedData> dealt = FireAndWait(gun);
  EXPECT_EQ(centre.hits, std::vector<std::int64_t>{10});
  EXPECT_EQ(left.hits, std::vector<std::int64_t>{3});
  EXPECT_EQ(right.hits, std::vector<std::int64_t>{3});
  EXPECT_EQ(dealt.size(), 3u);
  EXPECT_EQ(left.paints.size() + centre.paints.size() + right.paints.size(), 3u);
}

TEST_P(GunHits, ACumulativeBulletPiercesItsColumnOnceEachAndEndsAtTheWall) {
  CumulativeGunView& gun = MakeGun<CumulativeGunView>(7);
  std::vector<TestTarget*> column = {&board.MakeTarget("Row0", Cell(0, 0)), &board.MakeTarget("Row1", Cell(0, 1)),
                                     &board.MakeTarget("Row2", Cell(0, 2))};
  // Row 1 of the next column: piercing must not spread sideways.
  TestTarget& beside = board.MakeTarget("Beside", Cell(1, 1));
  // Row 4 puts the wall at z 7.4, behind the last block at 5.2, so the bullet can pass all three
  // before it ends.
  board.MakeWall(Cell(0, 4).z);
  const double start = board.clock.Time();
  const std::vector<DamageReceivedData> dealt = FireAndWait(gun);
  // Well before the five-second limit: the wall ended it.
  EXPECT_LT(board.clock.Time() - start, 1.5);
  for (TestTarget* target : column) {
    EXPECT_EQ(target->hits, std::vector<std::int64_t>{7}) << target->gameObject().Name();
    EXPECT_EQ(target->paints.size(), 1u) << target->gameObject().Name();
  }
  EXPECT_TRUE(beside.hits.empty());
  EXPECT_EQ(dealt.size(), 3u);
}

TEST_P(GunHits, ACumulativeBulletMeetingTheSameBlockTwiceDamagesItOnce) {
  CumulativeGunView& gun = MakeGun<CumulativeGunView>(7);
  TestTarget& block = board.MakeTarget("Block", Cell(0, 0));
  // At row 5 the wall stays behind row 3, where the block is moved, so the second meeting comes
  // before the bullet ends.
  board.MakeWall(Cell(0, 5).z);
  std::vector<DamageReceivedData> dealt;
  // The loop below also stops when the turn ends, so a missed block fails the checks instead of
  // looping forever.
  Task<void> fire = gun.Fire([&](const DamageReceivedData& data) { dealt.push_back(data); }, nullptr);
  while (block.hits.empty() && !fire.IsCompleted()) board.Frame();
  // The block steps ahead of the bullet, which reaches it a second time.
  block.transform().SetPosition(Cell(0, 3));
  ASSERT_TRUE(board.RunUntilDone(fire, 3));
  EXPECT_EQ(block.hits, std::vector<std::int64_t>{7});
  EXPECT_EQ(dealt.size(), 1u);
}

// Left and Behind are 1.1 from the struck block and inside the blast; Far, at 2.2, is outside.
// That leaves three damage reports, one for each damaged block and none extra for the second
// collider.
TEST_P(GunHits, AnExplosionDamagesEveryNeighbourOnceAndPaintsOnlyTheStruckBlock) {
  ExplodeGunView& gun = MakeGun<ExplodeGunView>(9);
  TestTarget& struck = board.MakeTarget("Struck", Cell(0, 0));
  TestTarget& left = board.MakeTarget("Left", Cell(-1, 0));
  TestTarget& behind = board.MakeTarget("Behind", Cell(0, 1));
  // A second collider on the same block: still one block, hit once.
  behind.gameObject().AddComponent<BoxCollider>().size = glm::vec3(0.5f);
  TestTarget& farAway = board.MakeTarget("Far", Cell(2, 0));
  // As near to the struck block as Left is, so only its interactable flag keeps it from damage.
  TestTarget& wallLike = board.MakeTarget("NotInteractable", Cell(1, 0));
  wallLike.interactable = false;
  board.MakeWall(12);
  const std::vector<DamageReceivedData> dealt = FireAndWait(gun);
  EXPECT_EQ(struck.hits, std::vector<std::int64_t>{9});
  EXPECT_EQ(left.hits, std::vector<std::int64_t>{9});
  EXPECT_EQ(behind.hits, std::vector<std::int64_t>{9});
  EXPECT_TRUE(farAway.hits.empty());
  EXPECT_TRUE(wallLike.hits.empty());
  EXPECT_EQ(dealt.size(), 3u);
  EXPECT_EQ(struck.paints.size(), 1u);
  EXPECT_TRUE(left.paints.empty());
  EXPECT_TRUE(behind.paints.empty());
}

// There is no wall here, so the shield itself has to end the bullet: passing through would hit
// Behind, and ending late would break the one-second limit.
TEST_P(GunHits, ABulletReachingANonInteractableObjectEndsWithoutDamage) {
  SimpleGunView& gun = MakeGun<SimpleGunView>(6);
  TestTarget& shield = board.MakeTarget("Shield", Cell(0, 0));
  shield.interactable = false;
  TestTarget& behind = board.MakeTarget("Behind", Cell(0, 1));
  const double start = board.clock.Time();
  const std::vector<DamageReceivedData> dealt = FireAndWait(gun);
  EXPECT_LT(board.clock.Time() - start, 1.0);
  EXPECT_TRUE(dealt.empty());
  EXPECT_TRUE(shield.hits.empty());
  EXPECT_TRUE(shield.paints.empty());
  EXPECT_TRUE(behind.hits.empty());
}

// Reuse can carry old state over: the side bullets must go back to where they start, and the
// piercing bullet must forget the blocks it has already hit, or it would skip its column on turn
// 2.
TEST_P(GunHits, TheNextVolleyReusesTheBulletsAndTheyFlyAsNew) {
  TripleGunView& triple = MakeGun<TripleGunView>(10);
  triple.sideDamage = 3;
  CumulativeGunView& cumulative = MakeGun<CumulativeGunView>(7);
  // At x 3.3 this gun faces column 3, clear of the triple gun's columns -1 to 1.
  cumulative.transform().SetPosition({3 * kPitch, 0.5f, 0});
  TestTarget& left = board.MakeTarget("Left", Cell(-1, 0));
  TestTarget& centre = board.MakeTarget("Centre", Cell(0, 0));
  TestTarget& right = board.MakeTarget("Right", Cell(1, 0));
  std::vector<TestTarget*> column = {&board.MakeTarget("Row0", Cell(3, 0)), &board.MakeTarget("Row1", Cell(3, 1)),
                                     &board.MakeTarget("Row2", Cell(3, 2))};
  board.MakeWall(Cell(0, 4).z);
  for (int turn = 1; turn <= 2; ++turn) {
    SCOPED_TRACE(testing::Message() << "turn " << turn);
    Task<void> volley = WhenAll(triple.Fire(nullptr, nullptr), cumulative.Fire(nullptr, nullptr));
    ASSERT_TRUE(board.RunUntilDone(volley, 3));
    board.Seconds(0.3);  // the cumulative bullet's last moments past the wall
    // Hits add up over the turns, so each list holds one equal entry per turn: {10}, then {10, 10}
    // for the centre.
    EXPECT_EQ(centre.hits, std::vector<std::int64_t>(turn, 10));
    EXPECT_EQ(left.hits, std::vector<std::int64_t>(turn, 3)) << "a reused side bullet drifts from where it starts";
    EXPECT_EQ(right.hits, std::vector<std::int64_t>(turn, 3));
    for (TestTarget* target : column) EXPECT_EQ(target->hits, std::vector<std::int64_t>(turn, 7)) << "pierced again";
    EXPECT_TRUE(triple.LiveBullets().empty());
    EXPECT_EQ(triple.IdleBullets(), 3);
    EXPECT_EQ(cumulative.IdleBullets(), 1);
  }
  // Idle bullets are counted too: three of the triple gun and one of the cumulative, as many after
  // two turns as one turn needs.
  EXPECT_EQ(board.host.Scenes().FindObjectsOfType<BulletView>(true).size(), 4u) << "no bullet was built twice";
}

INSTANTIATE_TEST_SUITE_P(UpdatesPerSecond, GunHits, ::testing::Values(30, 60));

}  // namespace
}  // namespace mg::test
