// A gun's turn: when its shots come, where they start, and that every turn ends, even
// when its defender goes mid-volley or a bullet meets nothing.
#include <gtest/gtest.h>

#include <vector>

#include "../BoardHostFixture.h"
#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderView.h"
#include "board/guns/BulletView.h"
#include "board/guns/SimpleGunView.h"

namespace mg::test {
namespace {

// The parameter is the number of updates a second. Each test runs at both rates listed at the end,
// so tolerances are given in board.step rather than in fixed seconds.
class GunFire : public ::testing::TestWithParam<int> {
 protected:
  SimpleGunView& MakeGun(int shots) {
    GameObject& object = board.Make("Gun", {0, 0.5f, 0});
    SimpleGunView& gun = object.AddComponent<SimpleGunView>();
    gun.bulletPrefab = SimpleGunView::kDefaultBullet;
    gun.paintEffectColors = {colors::Red};
    gun.SetDamage(5, shots);
    gun.shotDelay = 0.2f;
    return gun;
  }

  BoardHostFixture board{GetParam()};
};

TEST_P(GunFire, ShotsComeOneShotDelayApartFromTheStartOfTheFire) {
  SimpleGunView& gun = MakeGun(3);
  board.MakeWall(6);
  std::vector<double> shotTimes;
  const double start = board.clock.Time();
  Task<void> fire = gun.Fire(nullptr, [&] { shotTimes.push_back(board.clock.Time() - start); });
  ASSERT_TRUE(board.RunUntilDone(fire));
  ASSERT_EQ(shotTimes.size(), 3u);
  // The first shot also waits one shotDelay. A wait can overrun by up to one update and the next
  // starts from there, so the allowed lateness grows: at 30 updates a second the third shot may
  // come from 0.6 to 0.7 s.
  for (int i = 0; i < 3; ++i) {
    // Each wait starts at the shot before it and ends with the update that reaches it.
    const double due = 0.2 * (i + 1);
    EXPECT_GE(shotTimes[i], due - 1e-6) << "shot " << i;
    EXPECT_LE(shotTimes[i], due + (i + 1) * board.step + 1e-6) << "shot " << i;
  }
}

// A volley without shots must return a task that is already completed, with no update needed; the
// half second shows that nothing comes later either.
TEST_P(GunFire, AGunWithNoShotsFiresNothingAndIsDoneAtOnce) {
  SimpleGunView& gun = MakeGun(0);
  int shots = 0;
  Task<void> fire = gun.Fire(nullptr, [&] { ++shots; });
  EXPECT_TRUE(fire.IsCompleted());
  board.Seconds(0.5);
  EXPECT_EQ(shots, 0);
  EXPECT_TRUE(gun.LiveBullets().empty());
}

TEST_P(GunFire, ABulletThatMeetsNothingEndsFiveSecondsAfterItsShot) {
  SimpleGunView& gun = MakeGun(1);
  double shotAt = -1;
  Task<void> fire = gun.Fire(nullptr, [&] { shotAt = board.clock.Time(); });
  board.Seconds(0.5);
  ASSERT_GT(shotAt, 0);
  ASSERT_EQ(gun.LiveBullets().size(), 1u);
  // Runs to two updates before the end of the bullet's life, counted from the shot and not from
  // the call to Fire; the four updates allowed next reach about two beyond it.
  board.Seconds(shotAt + BulletView::kLifetime - board.clock.Time() - 2 * board.step);
  EXPECT_FALSE(fire.IsCompleted()) << "ended before its life ran out";
  ASSERT_TRUE(board.RunUntilDone(fire, 4 * board.step));
  EXPECT_TRUE(gun.LiveBullets().empty());
  EXPECT_EQ(gun.IdleBullets(), 1) << "kept for the next turn";
}

TEST_P(GunFire, ADefenderDestroyedMidVolleyFiresNoMoreAndItsTurnEnds) {
  GameObject& object = board.host.Scenes().Instantiate("Defenders/Simple/Defender_3");
  DefenderView* defender = object.GetComponent<DefenderView>();
  ASSERT_NE(defender, nullptr);
  DefenderModel model(DefenderModel::DefenderType::Simple, 3, false);
  model.SetConfigModel({4, 3, 3, 1});
  defender->InitModel(model, false);
  GunBaseView* gun = defender->guns.front().Get();
  board.MakeWall(30);

  int shots = 0;
  Task<void> fire = defender->Fire(nullptr, [&](DefenderModel::DefenderType) { ++shots; });
  while (shots == 0) board.Frame();
  ASSERT_EQ(gun->LiveBullets().size(), 1u);
  // A Handle, not a pointer, since it can still be asked whether the bullet exists after it is
  // gone.
  const Handle<BulletView> inFlight(gun->LiveBullets().front());
  Destroy(&object);
  board.Frame();
  EXPECT_FALSE(inFlight.Valid()) << "the bullet outlived its defender";
  // The volley notices at its next wait that the gun is gone.
  ASSERT_TRUE(board.RunUntilDone(fire, 0.2 + 2 * board.step)) << "the volley's task waited for bullets that are gone";
  EXPECT_FALSE(fire.IsFaulted());
  // Another second shows that no late shot follows the finished task.
  board.Seconds(1);
  EXPECT_EQ(shots, 1);
}

TEST_P(GunFire, SimpleShotsTwoToFourStartRightAboveAndLeftOfTheGun) {
  SimpleGunView& gun = MakeGun(5);
  gun.bulletSpawningShift = 0.15f;
  board.MakeWall(6);
  const glm::vec3 muzzle = gun.transform().Position();
  std::vector<glm::vec3> starts;
  // The callback reads the newest bullet, at the back of LiveBullets, at the moment of its shot
  // and before it has flown; any later its z would no longer match the gun's.
  Task<void> fire = gun.Fire(nullptr, [&] { starts.push_back(gun.LiveBullets().back()->transform().Position() - muzzle); });
  ASSERT_TRUE(board.RunUntilDone(fire));
  const std::vector<glm::vec3> expected = {{0, 0, 0}, {0.15f, 0, 0}, {0, 0.15f, 0}, {-0.15f, 0, 0}, {0, 0, 0}};
  ASSERT_EQ(starts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(starts[i].x, expected[i].x, 1e-5) << "shot " << i;
    EXPECT_NEAR(starts[i].y, expected[i].y, 1e-5) << "shot " << i;
    EXPECT_NEAR(starts[i].z, expected[i].z, 1e-5) << "shot " << i;
  }
  // The shifts do not start over after the fourth shot: a higher index gives none.
  EXPECT_EQ(gun.ShootingPointShift(7), glm::vec3(0));
}

INSTANTIATE_TEST_SUITE_P(UpdatesPerSecond, GunFire, ::testing::Values(30, 60));

}  // namespace
}  // namespace mg::test
