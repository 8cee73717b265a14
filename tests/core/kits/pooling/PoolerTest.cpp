/*
 * Checks a pooler that keeps released components in a separate pool for each type and hands them
 * out again before copying a template. Spawn puts an object into play and Despawn resets it,
 * switches it off and hangs it under the pooler's root, or destroys it when the pool is full. The
 * last object released is the first to return. Limits have to be registered before a type's first
 * Spawn, because the pool is created there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/kits/pooling/IResetable.h"
#include "core/kits/pooling/Pooler.h"
#include "platform/scene/ComponentRegistry.h"
#include "tests/core/kits/KitsFixture.h"

namespace mg::test {
namespace {

// Counts its resets, so a test can see that each release resets the object exactly once.
class PooledSpark : public Component, public IResetable {
 public:
  void Reset() override { ++resets; }
  int resets = 0;
};

// Has no Reset, so the pooler must also take types that are not resetable. It also gives the tests
// a second pool.
class PooledCoin : public Component {};

class PoolerTest : public KitsTest {
 protected:
  PoolerTest() {
    ComponentRegistry::Register<PooledSpark>("PooledSpark");
    ComponentRegistry::Register<PooledCoin>("PooledCoin");
    blue = &MakeTemplate("Blue spark");
    red = &MakeTemplate("Red spark");
    // An offset that Blue does not have, so a fresh copy shows which template it came from.
    red->transform().SetLocalPosition(glm::vec3(5, 0, 0));
    board = &host->Scenes().CreateGameObject("Board");
  }
  GameObject& MakeTemplate(const char* name) {
    GameObject& object = host->Scenes().CreateGameObject(name);
    object.AddComponent<PooledSpark>();
    return object;
  }

  // Built before the constructor body runs, from the root object that the base fixture already
  // holds. Released objects are parked under this transform.
  Pooler pooler{rootObject->transform()};
  GameObject* blue = nullptr;
  GameObject* red = nullptr;
  GameObject* board = nullptr;
};

TEST_F(PoolerTest, ReleasedObjectsComeBackLastFirstAndAFullPoolDestroysTheRest) {
  pooler.RegisterSettings<PooledSpark>(PoolSettings(2));
  std::vector<PooledSpark*> spawned;
  for (int i = 0; i < 3; ++i) spawned.push_back(&pooler.Spawn<PooledSpark>(*blue, &board->transform()));
  for (PooledSpark* spark : spawned) {
    EXPECT_TRUE(spark->gameObject().ActiveInHierarchy());
    EXPECT_EQ(spark->transform().Parent(), &board->transform());
  }
  // Released in the order 0, 1, 2 into a pool of two: the first two are kept and the third finds
  // it full and is destroyed.
  for (PooledSpark* spark : spawned) pooler.Despawn(*spark);
  for (PooledSpark* spark : spawned) EXPECT_EQ(spark->resets, 1);  // the destroyed one too, before it went
  EXPECT_TRUE(spawned[2]->gameObject().IsDestroyed());
  EXPECT_EQ(pooler.Pooled<PooledSpark>(), 2u);
  EXPECT_FALSE(spawned[1]->gameObject().ActiveSelf());
  EXPECT_EQ(spawned[1]->transform().Parent(), &rootObject->transform());

  // Reuse: the second released, then the first, then a new instance; the template does not matter.
  EXPECT_EQ(&pooler.Spawn<PooledSpark>(*red, &board->transform()), spawned[1]);
  EXPECT_TRUE(spawned[1]->gameObject().ActiveInHierarchy());
  EXPECT_EQ(spawned[1]->transform().Parent(), &board->transform());
  EXPECT_EQ(&pooler.Spawn<PooledSpark>(*blue), spawned[0]);
  EXPECT_EQ(spawned[0]->transform().Parent(), &rootObject->transform());  // reused without a parent: stays put
  // Both kept objects are out again, so the pool is empty and this one has to be a new copy of
  // Red.
  PooledSpark& fresh = pooler.Spawn<PooledSpark>(*red, &board->transform());
  EXPECT_NE(&fresh, spawned[0]);
  EXPECT_NE(&fresh, spawned[1]);
  EXPECT_EQ(fresh.transform().LocalPosition(), glm::vec3(5, 0, 0));  // the template's local placement
}

TEST_F(PoolerTest, APoolGrowsWithoutLimitWhenItsSettingsCameTooLate) {
  std::vector<PooledSpark*> spawned;
  spawned.push_back(&pooler.Spawn<PooledSpark>(*blue));
  pooler.RegisterSettings<PooledSpark>(PoolSettings(1));  // the pool exists: no effect
  // Nine more make ten objects in all. The limit of 1 came after the first Spawn, so all ten are
  // kept on release.
  for (int i = 0; i < 9; ++i) spawned.push_back(&pooler.Spawn<PooledSpark>(*blue));
  for (PooledSpark* spark : spawned) pooler.Despawn(*spark);
  EXPECT_EQ(pooler.Pooled<PooledSpark>(), 10u);
  for (PooledSpark* spark : spawned) EXPECT_FALSE(spark->gameObject().IsDestroyed());
  // Each released object is handed out exactly once more before anything new is made.
  std::vector<PooledSpark*> again;
  for (int i = 0; i < 10; ++i) again.push_back(&pooler.Spawn<PooledSpark>(*blue));
  // Objects come back in reverse order, so both lists are sorted before comparing. Equal lists
  // mean that none was handed out twice and none was newly made.
  std::sort(spawned.begin(), spawned.end());
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, spawned);
}

TEST_F(PoolerTest, ClearDestroysThePooledObjectsOnlyAndOtherTypesKeepTheirOwnPools) {
  GameObject& coinTemplate = host->Scenes().CreateGameObject("Coin");
  coinTemplate.AddComponent<PooledCoin>();
  PooledSpark& kept = pooler.Spawn<PooledSpark>(*blue, &board->transform());
  PooledSpark& released = pooler.Spawn<PooledSpark>(*blue, &board->transform());
  PooledCoin& coin = pooler.Spawn<PooledCoin>(coinTemplate);
  pooler.Despawn(released);
  pooler.Despawn(coin);
  // Affects what lies in the spark pool at this moment: the spark still in play and the released
  // coin both survive.
  pooler.Clear<PooledSpark>();
  EXPECT_TRUE(released.gameObject().IsDestroyed());
  EXPECT_FALSE(kept.gameObject().IsDestroyed());
  EXPECT_EQ(pooler.Pooled<PooledSpark>(), 0u);
  EXPECT_EQ(pooler.Pooled<PooledCoin>(), 1u);
  // The cleared pool has nothing to reuse, and a spark still in play must not be given out a
  // second time.
  EXPECT_NE(&pooler.Spawn<PooledSpark>(*blue), &kept);
}

TEST_F(PoolerTest, ReleasingTwiceOrLosingAPooledObjectNeverHandsOneOutTwice) {
  PooledSpark& a = pooler.Spawn<PooledSpark>(*blue);
  PooledSpark& b = pooler.Spawn<PooledSpark>(*blue);
  pooler.Despawn(a);
  pooler.Despawn(a);
  EXPECT_TRUE(log.Contains("released to its pool twice"));
  // The second release is logged and otherwise ignored, so Reset does not run again.
  EXPECT_EQ(a.resets, 1);
  pooler.Despawn(b);
  host->Scenes().Destroy(b.gameObject());  // gone while it waited
  // The destroyed object was released last and would be next in turn; Spawn has to pass over it
  // and return the one below.
  EXPECT_EQ(&pooler.Spawn<PooledSpark>(*blue), &a);
  PooledSpark& next = pooler.Spawn<PooledSpark>(*blue);
  // Had the double release stored the object twice, it would come out again here while already in
  // play.
  EXPECT_NE(&next, &a);
  EXPECT_NE(&next, &b);
}

TEST_F(PoolerTest, ATemplateWithoutTheComponentIsRefused) {
  GameObject& plain = host->Scenes().CreateGameObject("Plain");
  // The coin type is registered, but this template does not carry it, so there is no component
  // that Spawn could return.
  EXPECT_THROW(pooler.Spawn<PooledCoin>(plain), std::invalid_argument);
}

}  // namespace
}  // namespace mg::test
