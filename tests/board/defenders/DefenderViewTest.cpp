// The defender view: the merge rule, what its bindable text and price show, how a record
// sets up its guns, its volley, its drag preview and its exit run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardHostFixture.h"
#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderView.h"
#include "board/guns/SimpleGunView.h"

namespace mg::test {
namespace {

using Type = DefenderModel::DefenderType;

// Builds defenders from parts in code, so each test chooses the guns, damage and shots it needs
// without relying on packaged templates.
class DefenderViews : public ::testing::Test {
 protected:
  /// A defender made in code with guns of the given damage and shots.
  DefenderView& MakeDefender(const std::string& name, std::vector<std::pair<std::int64_t, int>> gunValues = {{1, 1}}) {
    GameObject& root = board.Make(name);
    DefenderView& view = root.AddComponent<DefenderView>();
    for (const auto& [damage, shots] : gunValues) {
      GameObject& gunObject = board.Make(name + "Gun", {0, 0.5f, 0.5f}, &root);
      SimpleGunView& gun = gunObject.AddComponent<SimpleGunView>();
      gun.bulletPrefab = SimpleGunView::kDefaultBullet;
      gun.paintEffectColors = {colors::Red};
      gun.SetDamage(damage, shots);
      // The order of the guns counts: a record's values go to the first one only.
      view.guns.emplace_back(&gun);
    }
    GameObject& shadow = board.Make(name + "Shadow", {0, 0, 0}, &root);
    // Shadow and preview start inactive, so a test can see the shadow lock switch them on.
    shadow.SetActive(false);
    view.shadow = Handle<GameObject>(shadow);
    GameObject& snap = board.Make(name + "Snap", {0, 0, 0}, &root);
    snap.SetActive(false);
    view.snappingObject = Handle<GameObject>(snap);
    return view;
  }
  // This record has no configured row, so InitModel leaves the damage and shots given to the guns
  // as they are.
  static DefenderModel Model(Type type, int level, bool locked = false) { return DefenderModel(type, level, locked); }

  BoardHostFixture board;
};

TEST_F(DefenderViews, TwoDefendersMergeWhenTheirLevelsMatchAndNeitherIsTheHighest) {
  struct Case {
    const char* name;
    int levelA, levelB;
    bool maxA, maxB;
    bool aWithB, bWithA;
  };
  // CanMergeWith looks at the highest-level flag of the defender it is called on, not at the
  // other's, so the two directions can disagree. In the third case A is the highest: A refuses B,
  // but B accepts A.
  const Case cases[] = {
      {"equal levels, other types", 3, 3, false, false, true, true},
      {"different levels", 3, 4, false, false, false, false},
      {"the receiver is the highest", 3, 3, true, false, false, true},
      {"the dragged one is the highest", 3, 3, false, true, true, false},
      {"both are the highest", 20, 20, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefenderView& a = MakeDefender("A");
    DefenderView& b = MakeDefender("B");
    a.InitModel(Model(Type::Simple, c.levelA), false);
    b.InitModel(Model(Type::Triple, c.levelB), false);
    // The flag is set by hand and decides on its own: two defenders of level 3 are refused here
    // once marked as the highest.
    a.isMaxLevel = c.maxA;
    b.isMaxLevel = c.maxB;
    EXPECT_EQ(a.CanMergeWith(&b), c.aWithB);
    EXPECT_EQ(b.CanMergeWith(&a), c.bWithA);
    // A merge needs both: the drop asks the receiver, the validation the dragged one.
    EXPECT_EQ(a.CanMergeWith(&b) && b.CanMergeWith(&a), c.aWithB && c.bWithA);
  }
  DefenderView& lone = MakeDefender("Lone");
  lone.InitModel(Model(Type::Simple, 2), false);
  // Without a record there is no level to compare, so the merge is refused from either side.
  DefenderView& unmodelled = MakeDefender("Unmodelled");
  EXPECT_FALSE(lone.CanMergeWith(&lone));
  EXPECT_FALSE(lone.CanMergeWith(nullptr));
  EXPECT_FALSE(lone.CanMergeWith(&unmodelled));
  EXPECT_FALSE(unmodelled.CanMergeWith(&lone));
}

TEST_F(DefenderViews, TheLevelTextShowsTheLevelOrTheTotalDamageInShortForm) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::int64_t, int>> guns;
    int level;
    bool modelled, showDamage;
    const char* text;
  };
  // Total damage is the sum of damage times shots over the guns: 1500 × 2 gives "3k", and 400 +
  // 300 × 2 = 1000 gives "1k". Below a thousand the number is written out, as in 7 × 3 = 21.
  // Without a record the text is empty.
  const Case cases[] = {
      {"damage shown", {{1500, 2}}, 12, true, true, "3k"},
      {"level shown", {{1500, 2}}, 12, true, false, "12"},
      {"no record", {{1500, 2}}, 12, false, false, ""},
      {"every gun counts", {{400, 1}, {300, 2}}, 5, true, true, "1k"},
      {"below a thousand", {{7, 3}}, 2, true, true, "21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefenderView& view = MakeDefender("View", c.guns);
    if (c.modelled) view.InitModel(Model(Type::Explode, c.level), c.showDamage);
    EXPECT_EQ(view.LevelString(), c.text);
  }
}

TEST_F(DefenderViews, ARecordSetsTheFirstGunAndThePriceAndNotifiesInOrder) {
  DefenderView& view = MakeDefender("View", {{5, 1}, {9, 2}});
  // Differs from the configured price of 2, so the check below proves that the record replaced it.
  view.price = 7;
  std::vector<std::string> notified;
  Lifetime scope;
  view.PropertyChanged.AddListener(scope, notified,
                                   [](std::vector<std::string>& out, const std::string& name) { out.push_back(name); });
  DefenderModel model = Model(Type::Cumulative, 4, true);
  model.SetConfigModel({40, 3, 4, 2});
  view.InitModel(model, false);
  // The order is part of the contract: price and text are announced before the record itself.
  EXPECT_EQ(notified, (std::vector<std::string>{"Price", "LevelString", "Model"}));
  EXPECT_EQ(view.DamagePerShot(), 40);
  EXPECT_EQ(view.TotalShots(), 3);
  EXPECT_EQ(view.guns[1]->Damage(), 9) << "a second gun keeps its template values";
  // The first gun takes 40 × 3 = 120 from the record and the second adds its own 9 × 2 = 18, 138
  // in all.
  EXPECT_EQ(view.TotalDamage(), 40 * 3 + 9 * 2);
  EXPECT_EQ(view.Price(), 2);
  // Unlocked in place by the spawn slot, it costs nothing any more.
  view.Model()->SetForceUnlock();
  // The price follows the record's lock as it is now, with no second InitModel.
  EXPECT_EQ(view.Price(), 0);

  // A record without configured values leaves the template's.
  DefenderView& plain = MakeDefender("Plain", {{5, 1}});
  plain.price = 3;
  plain.InitModel(Model(Type::Simple, 1, true), false);
  // An unconfigured record reports a damage and price of 0, so copying them blindly would disarm
  // the gun and make the defender free.
  EXPECT_EQ(plain.DamagePerShot(), 5);
  EXPECT_EQ(plain.Price(), 3);
}

TEST_F(DefenderViews, AVolleyReportsEveryShotWithTheTypeAndEndsWhenEveryGunHas) {
  // Three shots and one shot, so four reports are due in all.
  DefenderView& view = MakeDefender("View", {{5, 3}, {2, 1}});
  view.InitModel(Model(Type::Triple, 2), false);
  board.MakeWall(5);
  std::vector<Type> shots;
  // The callback writes into shots by reference, so that vector is declared before the task and
  // outlives it.
  Task<void> fire = view.Fire(nullptr, [&](Type type) { shots.push_back(type); });
  board.Seconds(0.3);
  EXPECT_EQ(shots.size(), 2u) << "both guns fire their first shot together";
  EXPECT_FALSE(fire.IsCompleted()) << "the gun with more shots keeps firing";
  ASSERT_TRUE(board.RunUntilDone(fire, 3));
  // Each report carries the type from the record, whichever gun fired.
  EXPECT_EQ(shots, std::vector<Type>(4, Type::Triple));
}

TEST_F(DefenderViews, WhileDraggedTheShadowStaysAndThePreviewStandsOnTheTarget) {
  DefenderView& view = MakeDefender("View");
  view.transform().SetPosition({1, 0, -2});
  // Locking fixes the shadow at the place where the defender stands now, so it has to come before
  // the move.
  view.LockShadowPosition();
  EXPECT_TRUE(view.shadow->ActiveSelf());
  EXPECT_TRUE(view.snappingObject->ActiveSelf());
  view.transform().SetPosition({3, 0.8f, 0});
  view.SetSnapObjectPosition({4.4f, 0, -1.1f});
  // Both objects are children and would travel with the defender; the frame gives the view its
  // chance to hold them at their world positions.
  board.Frame();
  EXPECT_EQ(view.shadow->transform().Position(), glm::vec3(1, 0, -2));
  EXPECT_EQ(view.snappingObject->transform().Position(), glm::vec3(4.4f, 0, -1.1f));

  view.UnlockShadowPosition();
  board.Frame();
  EXPECT_FALSE(view.shadowLocked);
  EXPECT_FALSE(view.shadow->ActiveSelf());
  EXPECT_FALSE(view.snappingObject->ActiveSelf());
  // A local position of 0 puts both back under the defender wherever it now stands, ready for the
  // next drag.
  EXPECT_EQ(view.shadow->transform().LocalPosition(), glm::vec3(0));
  EXPECT_EQ(view.snappingObject->transform().LocalPosition(), glm::vec3(0));
}

TEST_F(DefenderViews, TheExitRunTakesTheDefenderTwentyUnitsTowardTheEnemies) {
  DefenderView& view = MakeDefender("View");
  view.transform().SetPosition({1, 0, -3});
  // At speed 10 the 20 units take two seconds, from z = -3 to z = 17.
  view.LevelCompleteAnimation(10);
  board.Seconds(1);
  // Halfway through the time the defender must be clearly short of the end; the wide margin leaves
  // room for easing.
  EXPECT_LT(view.transform().Position().z, 17 - 0.5f) << "it should still be running";
  // Brings the total to 2.2 seconds, a little over the run's length, so the defender must have
  // stopped exactly at its end.
  board.Seconds(1.2);
  EXPECT_NEAR(view.transform().Position().z, 17, 1e-4);
  EXPECT_NEAR(view.transform().Position().x, 1, 1e-6);
}

}  // namespace
}  // namespace mg::test
