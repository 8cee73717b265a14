/*
 * Loads blocks of each kind through the fixture's factory, strikes or destroys them, and checks
 * what the hit reports, what is left and who is told. One watcher listens to the blocks made by
 * Make, while rewards gather in the fixture's rewarder, so a test that handles several blocks
 * resets both before counting again. Results are read straight after the hit; time is run
 * afterwards, because the effects then remove the destroyed objects and empty their handles.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BlockTestSupport.h"
#include "board/blocks/BlockReceiveDamageAnimation.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/KeyBlockView.h"
#include "board/blocks/WallHitObjectView.h"
#include "board/blocks/WorldCanvasText.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/CurrencyReward.h"
#include "platform/scene/physics/Collider.h"
#include "platform/world/WorldText.h"

namespace mg::test {
namespace {

// The largest hit point value, used to show that neither the damage dealt nor the running damage
// number overflows.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

class BlockDamage : public BlockFixture {
 protected:
  /// Counts the block's destroy notifications.
  struct Watcher : LifetimeOwner {
    int calls = 0;
    void OnDestroyed(const Handle<BlockBaseView>&) { ++calls; }
  };

  // Only the hit-point kinds use hp; a gem block is loaded with one gem and a key block takes
  // neither. An unknown kind leaves the handle empty and records a failure without stopping the
  // test, so the table test asserts the handle itself.
  Handle<BlockBaseView> Make(const std::string& kind, std::int64_t hp = 1) {
    Handle<BlockBaseView> block;
    if (kind == "Block") block = factory.LoadBlock(hp, hp, {3, 6});
    if (kind == "Boss") block = factory.LoadBoss(hp, hp, {3, 6});
    if (kind == "MegaBoss") block = factory.LoadMegaBoss(hp, hp, {3, 6});
    if (kind == "Currency") block = factory.LoadCurrencyBlock(1, {3, 6});
    if (kind == "Key") block = factory.LoadKeyBlock({3, 6});
    EXPECT_TRUE(block) << kind;
    // The same watcher serves each block made here, so its count is a total over blocks until a
    // test sets it back to 0.
    if (block) block->onDestroy().AddListener(watcher, &Watcher::OnDestroyed);
    return block;
  }

  // Walks from the block's damage animation to its number object and on to the text. A missing
  // link gives an empty string, which is what the gem and key rows expect.
  static std::string NumberShown(BlockBaseView& block) {
    auto* animation = block.GetComponent<BlockReceiveDamageAnimation>();
    if (animation == nullptr || !animation->DamageDealedText()) return "";
    auto* holder = animation->DamageDealedText()->GetComponent<WorldCanvasText>();
    return holder != nullptr && holder->text ? holder->text->Text() : "";
  }

  // Adds up the rewards given since the list was last cleared, checking the form of each on the
  // way. The amount is what the block paid, so a one-gem block gives 1, or 2 with the perk active.
  // A reward of another type fails the test but does not stop the sum.
  int StarsPaid() const {
    int total = 0;
    for (const RewardOptions& options : rewarder.given) {
      auto* reward = dynamic_cast<CurrencyReward*>(options.Reward.get());
      EXPECT_NE(reward, nullptr);
      if (reward == nullptr) continue;
      EXPECT_EQ(reward->Info(), "StarDestroyed");
      EXPECT_FALSE(reward->ForceSave());
      EXPECT_EQ(&reward->CurrencyType(), &Stars::Instance());
      EXPECT_TRUE(options.Particles.Activated) << "the icons fly from the block";
      total += int(reward->GetAmount().Value());
    }
    return total;
  }

  Watcher watcher;
};

// One row of the damage table. Each entry of hits is paired by index with one of results, so
// results needs at least as many entries. A result lists the damage dealt, then keys won, then gem
// blocks broken: the perk row pays two stars yet still reports 1.
struct HitCase {
  const char* name;
  const char* kind;
  std::int64_t hp;
  bool perk;
  std::vector<std::int64_t> hits;
  std::vector<DamageReceivedData> results;
  std::int64_t hpAfter;
  bool destroyed;
  int stars;
  const char* number;  // the damage number on show after the hits ("" for none)
};

TEST_F(BlockDamage, EachKindFollowsItsDamageRule) {
  // The reported damage is capped by the hit points left, while the shown number adds the raw
  // hits: 3 and 3 on 5 points deal 3 and 2 but show -6. A hit on a destroyed block is not added,
  // so 2 and then 5 show -2. In the 64-bit row the raw sum would exceed the type's range, and the
  // number stays near its maximum instead of turning negative.
  const std::vector<HitCase> cases = {
      {"overkill reports only what was left", "Block", 5, false, {8}, {{5, 0, 0}}, 0, true, 0, "-8"},
      {"a block survives until a hit reaches its last point", "Block", 5, false, {3}, {{3, 0, 0}}, 2, false, 0, "-3"},
      {"hits while the number shows add up", "Block", 5, false, {3, 3}, {{3, 0, 0}, {2, 0, 0}}, 0, true, 0, "-6"},
      {"a destroyed block takes nothing more", "Block", 2, false, {2, 5}, {{2, 0, 0}, {0, 0, 0}}, 0, true, 0, "-2"},
      {"a negative hit deals nothing", "Block", 5, false, {-4}, {{0, 0, 0}}, 5, false, 0, "-0"},
      {"64-bit hit points do not overflow", "Block", kMax, false, {kMax - 1, kMax},
       {{kMax - 1, 0, 0}, {1, 0, 0}}, 0, true, 0, "-9.22E"},
      {"a boss follows the same rule", "Boss", 40, false, {15, 15}, {{15, 0, 0}, {15, 0, 0}}, 10, false, 0, "-30"},
      {"a mega boss follows the same rule", "MegaBoss", 1000, false, {999}, {{999, 0, 0}}, 1, false, 0, "-999"},
      {"any hit destroys a gem block, which pays one gem", "Currency", 1, false, {1}, {{0, 0, 1}}, 0, true, 1, ""},
      {"the double-gems perk pays two", "Currency", 1, true, {500}, {{0, 0, 1}}, 0, true, 2, ""},
      {"a gem block pays once", "Currency", 1, false, {1, 1}, {{0, 0, 1}, {0, 0, 0}}, 0, true, 1, ""},
      {"any hit destroys a key block, which wins a key", "Key", 1, false, {7}, {{0, 1, 0}}, 0, true, 0, ""},
      {"a key block wins once", "Key", 1, false, {7, 7}, {{0, 1, 0}, {0, 0, 0}}, 0, true, 0, ""},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Rewards, notifications and the perk flag are shared by the whole table; anything left from
    // the row before would be counted in this one.
    rewarder.given.clear();
    watcher.calls = 0;
    stars.active = c.perk;
    Handle<BlockBaseView> block = Make(c.kind, c.hp);
    ASSERT_TRUE(block);
    for (std::size_t i = 0; i < c.hits.size(); ++i) EXPECT_EQ(block->ReceiveDamage(c.hits[i]), c.results[i]) << "hit " << i;
    // These checks come before time is run, while the destroyed block's object still exists and
    // its number is on show.
    EXPECT_EQ(block->Hp(), c.hpAfter);
    EXPECT_EQ(block->WasDestroyed(), c.destroyed);
    EXPECT_EQ(watcher.calls, c.destroyed ? 1 : 0);
    EXPECT_FALSE(block->IsWasted()) << "a block destroyed by a hit is never wasted";
    EXPECT_EQ(StarsPaid(), c.stars);
    EXPECT_EQ(NumberShown(*block), c.number);
    Run(3);  // effects finish and remove the destroyed blocks
    EXPECT_EQ(bool(block), !c.destroyed) << "a destroyed block's effect removes its object";
    // A surviving block is removed by hand, because the next row loads its block into the same
    // cell.
    if (block) Destroy(&block->gameObject());
    Frame();
  }
}

TEST_F(BlockDamage, ADestroyedBlockStopsBullets) {
  Handle<BlockBaseView> block = Make("Block", 1);
  auto* collider = block->GetComponent<Collider>();
  ASSERT_NE(collider, nullptr) << "every block template carries a collider";
  EXPECT_TRUE(collider->Enabled());
  // One point of damage is the block's last, and the collider is off when the call returns, with
  // no update run in between.
  block->ReceiveDamage(1);
  EXPECT_FALSE(collider->Enabled()) << "no bullet hits a destroyed block";
}

TEST_F(BlockDamage, WastedGemAndKeyBlocksPayNothingAndNotifyOnce) {
  for (const char* kind : {"Currency", "Key"}) {
    SCOPED_TRACE(kind);
    rewarder.given.clear();
    watcher.calls = 0;
    Handle<BlockBaseView> block = Make(kind);
    // Passing true marks a gem or key block as wasted. The second call finds it already destroyed
    // and must neither notify nor pay.
    block->Destroy(true);
    block->Destroy(true);
    EXPECT_TRUE(block->IsWasted());
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_TRUE(rewarder.given.empty());
    EXPECT_EQ(block->ReceiveDamage(1), DamageReceivedData(0, 0, 0)) << "a wasted block is gone for the bullets";
    // The cast is null for the gem block, so these checks run for the key block only.
    if (auto* key = dynamic_cast<KeyBlockView*>(block.Get())) {
      EXPECT_TRUE(key->KeyWasted());
      EXPECT_FALSE(key->KeyCopy()) << "a wasted key does not fly";
    }
    Run(1);
    EXPECT_FALSE(block) << "the wasted block shrinks away and goes";
  }
}

TEST_F(BlockDamage, DestroyNotifiesOnceWhateverCallsIt) {
  Handle<BlockBaseView> block = Make("Block", 10);
  block->Destroy(false);
  block->Destroy(false);
  EXPECT_EQ(watcher.calls, 1);

  // InvokeOnDestroy empties the list without destroying: a later Destroy notifies nobody.
  Handle<BlockBaseView> other = Make("Block", 10);
  // The first block's notification is still in the shared count.
  watcher.calls = 0;
  other->InvokeOnDestroy();
  EXPECT_EQ(watcher.calls, 1);
  EXPECT_FALSE(other->WasDestroyed());
  other->Destroy(true);
  EXPECT_EQ(watcher.calls, 1);
  EXPECT_FALSE(other->IsWasted()) << "a hit-point block is never counted as wasted";
}

TEST_F(BlockDamage, AKeyFliesToTheSpawnSlotUnlessTheLockIsComplete) {
  // This is the time of the whole flight, the rise included, as the waits below show.
  slot.flyDuration = 1.2f;
  auto key = factory.LoadKeyBlock({2, 6});
  key->transform().SetPosition({-1.1f, 0.5f, 7.6f});
  EXPECT_EQ(key->ReceiveDamage(3), DamageReceivedData(0, 1, 0));
  ASSERT_TRUE(key->KeyCopy());
  EXPECT_FALSE(key->KeyWasted());
  EXPECT_FALSE(key->key->ActiveSelf()) << "the model inside the block goes, its copy flies";
  // A handle of its own lets the last check ask whether the copy is gone without going through the
  // block.
  Handle<GameObject> flying = key->KeyCopy();
  Run(key->flowUpDuration);
  EXPECT_NEAR(flying->transform().Position().y, 0.5f + key->flowUpHeight, 0.05f) << "it rises first";
  // Together with the rise this makes the flight time less one update, about 1.18 of 1.2 seconds,
  // so the copy is nearly at the slot but not yet removed. The 0.1 seconds that follow carry it
  // past the end.
  Run(slot.flyDuration - key->flowUpDuration - 1.0 / 60);
  ASSERT_TRUE(flying);
  EXPECT_LT(glm::distance(flying->transform().Position(), slot.position), 0.3f) << "then lands on the slot";
  Run(0.1);
  EXPECT_FALSE(flying) << "and goes";

  // With the lock complete the hit result stays the same; only the flight is left out and the key
  // counts as wasted.
  slot.unlocked = true;
  auto spare = factory.LoadKeyBlock({4, 6});
  EXPECT_EQ(spare->ReceiveDamage(3), DamageReceivedData(0, 1, 0)) << "the key is still reported";
  EXPECT_TRUE(spare->KeyWasted());
  EXPECT_FALSE(spare->KeyCopy()) << "but has nowhere to fly";
}

TEST_F(BlockDamage, NotifyingPropertiesRaiseTheirNameOnlyOnChange) {
  struct Listener : LifetimeOwner {
    std::vector<std::string> names;
    void OnChanged(const std::string& name) { names.push_back(name); }
  } listener;
  auto gem = factory.LoadCurrencyBlock(1, {0, 6});
  gem->AddPropertyChangedListener(listener, &Listener::OnChanged);
  // Each of these three sets a value the block already has: one gem, its own hit points, and free
  // to move. None may raise a name.
  gem->SetCurrency(1);
  gem->SetHp(gem->Hp());
  gem->SetCanMove(true);
  EXPECT_TRUE(listener.names.empty());
  gem->SetCurrency(2);
  gem->SetHp(7);
  gem->SetStartHP(9);
  // The freeze turns CanMove off and the reset turns it on again. Both are changes, so the name
  // appears twice in the list.
  gem->SetOneRoundFreeze();
  gem->ResetCanMove();
  // The factory had supplied a rewarder and a multiplier, so setting either to null counts as a
  // change.
  gem->SetRewarder(nullptr);
  gem->SetStarsMultiplier(nullptr);
  gem->Destroy(true);
  EXPECT_EQ(listener.names, (std::vector<std::string>{"Currency", "Hp", "StartHP", "CanMove", "CanMove", "Rewarder",
                                                      "StarsMultiplier", "IsWasted"}));
}

TEST_F(BlockDamage, OnlyBlocksAreInteractable) {
  GameObject& wall = manager.CreateGameObject("Wall");
  auto& wallView = wall.AddComponent<WallHitObjectView>();
  auto& plain = manager.CreateGameObject("Plain").AddComponent<HitObjectView>();
  EXPECT_FALSE(wallView.Interactable());
  EXPECT_FALSE(plain.Interactable());
  // A wall has no hit points to cap the damage, so the full 12 comes back as dealt.
  EXPECT_EQ(wallView.ReceiveDamage(12), DamageReceivedData(12, 0, 0)) << "the base changes nothing";
  for (const char* kind : {"Block", "Currency", "Key"}) {
    Handle<BlockBaseView> block = Make(kind, 3);
    EXPECT_TRUE(block->Interactable()) << kind;
    // Gem and key blocks can be hit like the rest, but IsBlock is true only for the kind that
    // counts down hit points.
    EXPECT_EQ(block->IsBlock(), std::string(kind) == "Block") << kind;
  }
}

}  // namespace
}  // namespace mg::test
