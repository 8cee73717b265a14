/*
 * Follows a gated feature from registration to its single unlock, including suspension and the
 * views that depend on it. Registering a feature subscribes it to its trigger, and GameStarted
 * then settles which features are open already. After that, SetLevel changes the shared level and
 * dispatches the signal that makes listening features check themselves; an unlock is announced
 * through FeatureUnlocked and collected by id in the fixture. Suspension holds back a feature
 * whose condition is met, and a debug build keeps it in the preferences under the feature's id.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/kits/features/FeatureSet.h"
#include "core/kits/features/FeatureSuspender.h"
#include "core/kits/features/FeatureSuspensionToggle.h"
#include "core/kits/features/ShowWhenFeatureAvailable.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/core/kits/KitsFixture.h"

namespace mg::test {
namespace {

/// What a feature listens to: the player's level.
class PlayerLevelChanged : public Signal<int> {};

/// Opens at a level; listens to level changes while it waits.
class LevelFeature : public GameFeature {
  // The tests create features with make_shared and never inject them, so RegisterFeature has to
  // fill this field before Subscribe uses it.
  Inject<PlayerLevelChanged> LevelChanged;
  MG_INJECT_DERIVED(GameFeature, LevelChanged)

 public:
  LevelFeature(std::string id, int needed, bool suspendable = true)
      : id_(std::move(id)), needed_(needed), suspendable_(suspendable) {}
  // Reads the shared level, not the value carried by the signal, so the answer is also right at
  // the start, before any level change was dispatched.
  bool IsUnlocked() const override { return level >= needed_; }
  std::string Id() const override { return id_; }
  bool SupportsSuspension() const override { return suspendable_; }
  void Subscribe() override {
    ++subscribes;
    LevelChanged->AddListener(*this, &LevelFeature::OnLevel);
  }
  void Unsubscribe() override {
    ++unsubscribes;
    // Drops whatever this feature has registered on the signal, so one call is enough even after
    // Subscribe ran twice, at registration and again at the start.
    LevelChanged->RemoveAllListeners(*this);
  }
  // Shared by the features of a test and kept between tests in the same process, which is why the
  // fixture's constructor sets it back to 1.
  static inline int level = 1;
  int subscribes = 0;
  int unsubscribes = 0;

 private:
  // The payload is ignored: Check asks the feature's own condition, so the static level must be up
  // to date before the signal goes out.
  void OnLevel(const int&) { Check(); }
  std::string id_;
  int needed_;
  bool suspendable_;
};

// A type of its own, so that it can be looked up by type apart from other level features. It opens
// at level 3.
class ShopFeature : public LevelFeature {
 public:
  ShopFeature() : LevelFeature("Shop", 3) {}
};
class ShowWhenShopAvailable : public ShowWhenFeatureAvailable<ShopFeature> {};

class FeatureSetTest : public KitsTest {
 protected:
  // Prepares the bindings and resolves the set before any test can dispatch GameStarted. The
  // suspender takes a constructor argument, so it is made and injected by hand and then bound as a
  // finished value.
  explicit FeatureSetTest(bool debugBuild = true) {
    LevelFeature::level = 1;
    injector.Bind<PlayerLevelChanged>().ToSingle();
    injector.Bind<FeatureUnlocked>().ToSingle();
    auto suspender = std::make_shared<FeatureSuspender>(debugBuild);
    injector.Inject(*suspender);
    injector.Bind<IFeatureSuspender>().ToValue(suspender);
    injector.Bind<IFeatureSet>().ToSingle<FeatureSet>();
    injector.Bind<GameStartedAwaiter>().ToSingle();
    set = injector.Get<IFeatureSet>();
    injector.Get<FeatureUnlocked>()->AddListener(listener, *this, [](FeatureSetTest& self, GameFeature* const& feature) {
      self.unlocked.push_back(feature->Id());
    });
  }
  // The level is written before the dispatch because listeners read the static field. In the other
  // order SetLevel(3) would still check the Shop against the old level.
  void SetLevel(int level) {
    LevelFeature::level = level;
    injector.Get<PlayerLevelChanged>()->Dispatch(level);
  }
  void StartGame() {
    injector.Get<GameStartedAwaiter>();  // made before the start, as the context makes it
    injector.Get<GameStarted>()->Dispatch();
  }

  std::shared_ptr<IFeatureSet> set;
  struct Listener : LifetimeOwner {} listener;
  std::vector<std::string> unlocked;
};

TEST_F(FeatureSetTest, AFeatureUnlocksOnceWhenItsConditionComesTrueAndItsWaitCompletes) {
  auto shop = std::make_shared<ShopFeature>();
  auto early = std::make_shared<LevelFeature>("Daily", 1);
  set->RegisterFeature(shop);
  set->RegisterFeature(early);
  // Taken before the game starts and while the Shop is closed; the same task must stay pending
  // through level 2 and complete at level 3.
  Task<bool> shopWait = shop->TillUnlocked();
  StartGame();
  EXPECT_EQ(early->subscribes, 1);  // available at the start: not subscribed again, nothing told,
  EXPECT_EQ(early->unsubscribes, 1);  // and it stops listening, so it is never announced later
  EXPECT_TRUE(early->TillUnlocked().IsCompleted());
  EXPECT_EQ(shop->subscribes, 2);   // registered before the start and still closed: listens again
  EXPECT_TRUE(unlocked.empty());

  SetLevel(2);
  EXPECT_FALSE(shopWait.IsCompleted());
  SetLevel(3);
  EXPECT_TRUE(shopWait.IsCompleted());
  EXPECT_TRUE(shopWait.Result());
  // The unlock itself ends the listening, so the change to level 4 below cannot announce the Shop
  // again.
  EXPECT_EQ(shop->unsubscribes, 1);
  shop->Unlock();  // a second unlock changes nothing
  SetLevel(4);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"Shop"}));
}

TEST_F(FeatureSetTest, FeaturesAreFoundByTypeAndByIdFirstRegisteredFirst) {
  auto first = std::make_shared<LevelFeature>("Boss", 5);
  auto second = std::make_shared<LevelFeature>("Boss", 9);
  auto shop = std::make_shared<ShopFeature>();
  set->RegisterFeature(first);
  set->RegisterFeature(shop);
  set->RegisterFeature(second);
  // Two features share the id Boss and the first registered wins. The lookup is case-sensitive, so
  // boss finds nothing.
  EXPECT_EQ(set->GetFeatureById("Boss"), first.get());
  EXPECT_EQ(set->GetFeatureById("boss"), nullptr);
  EXPECT_EQ(set->GetFeature<ShopFeature>(), shop.get());
  EXPECT_EQ(set->GetFeature<LevelFeature>(), first.get());

  // Reloading empties the set and also unsubscribes its features.
  injector.Get<GameIsReloading>()->Dispatch();
  EXPECT_EQ(first->unsubscribes, 1);
  EXPECT_EQ(set->GetFeature<ShopFeature>(), nullptr);
  // Level 10 satisfies the thresholds 3, 5 and 9, so any feature still listening would show up in
  // the unlocked list.
  SetLevel(10);
  EXPECT_TRUE(unlocked.empty());  // forgotten features no longer listen
}

TEST_F(FeatureSetTest, ADebugBuildStoresSuspensionsAndHoldsTheFeatureBack) {
  // Stored before registration, so the feature has to pick the switch up from the preferences.
  preferences.SetString("local:Suspension.of.Shop", "True");
  auto shop = std::make_shared<ShopFeature>();
  auto plain = std::make_shared<LevelFeature>("Plain", 1, false);
  set->RegisterFeature(shop);
  set->RegisterFeature(plain);
  // Set without a dispatch, so the condition is already true at the start and suspension alone
  // keeps the Shop closed.
  LevelFeature::level = 3;
  StartGame();
  EXPECT_TRUE(shop->IsSuspended());
  EXPECT_FALSE(shop->IsAvailable());
  EXPECT_FALSE(shop->TillUnlocked().IsCompleted());
  EXPECT_FALSE(preferences.HasKey("local:Suspension.of.Plain"));

  auto& suspender = *injector.Get<IFeatureSuspender>();
  suspender.SetFeatureSuspendedTo("Shop", false);
  EXPECT_FALSE(shop->IsSuspended());
  EXPECT_EQ(preferences.GetString("local:Suspension.of.Shop"), "False");
  suspender.SetFeatureSuspendedTo("Plain", true);  // no stored switch: ignored
  EXPECT_FALSE(plain->IsSuspended());
  // The level stays at 3, but the dispatch makes listeners check again. By now the Shop has been
  // announced once; Plain was open at the start and is therefore not announced.
  SetLevel(3);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"Shop"}));

  // Caught by hand to compare the message, which names the feature's class, LevelFeature, and not
  // its id, Plain.
  try {
    plain->SetSuspendedTo(true);
    FAIL() << "a feature without suspension was suspended";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Feature LevelFeature doesn't support suspension");
  }
}

class ReleaseFeatureSetTest : public FeatureSetTest {
 protected:
  // The base fixture defaults to a debug build, so a derived fixture is needed to pass false.
  ReleaseFeatureSetTest() : FeatureSetTest(false) {}
};

TEST_F(ReleaseFeatureSetTest, AReleaseBuildNeitherReadsNorWritesSuspensions) {
  preferences.SetString("local:Suspension.of.Shop", "True");
  auto shop = std::make_shared<ShopFeature>();
  set->RegisterFeature(shop);
  LevelFeature::level = 3;
  StartGame();
  EXPECT_FALSE(shop->IsSuspended());
  EXPECT_TRUE(shop->TillUnlocked().IsCompleted());
  // Asks for the opposite of the stored value, so a write would turn the text from True to False.
  injector.Get<IFeatureSuspender>()->SetFeatureSuspendedTo("Shop", false);
  EXPECT_EQ(preferences.GetString("local:Suspension.of.Shop"), "True");
}

TEST_F(FeatureSetTest, TheSuspensionToggleFollowsAndSetsTheStoredSwitch) {
  auto shop = std::make_shared<ShopFeature>();
  set->RegisterFeature(shop);
  StartGame();
  MapContext();
  GameObject& row = host->Scenes().CreateGameObject("Shop switch");
  auto& toggle = row.AddComponent<Toggle>();
  // Starts off, the wrong position for a feature that is not suspended, so finding it on later
  // proves that the component set it. On means not suspended.
  toggle.SetIsOnWithoutNotify(false);
  row.AddComponent<FeatureSuspensionToggle>().featureId = "Shop";
  GameObject& lost = host->Scenes().CreateGameObject("Lost switch");
  lost.AddComponent<Toggle>();
  lost.AddComponent<FeatureSuspensionToggle>().featureId = "Missing";
  Frame();
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(log.Contains("can not find feature Missing"));
  toggle.SetIsOn(false);
  EXPECT_TRUE(shop->IsSuspended());
  EXPECT_EQ(preferences.GetString("local:Suspension.of.Shop"), "True");
  toggle.SetIsOn(true);
  EXPECT_FALSE(shop->IsSuspended());
}

TEST_F(FeatureSetTest, ViewsShowBeforeOrAfterTheFeatureOpensOnceTheGameHasStarted) {
  MapContext();
  auto shop = std::make_shared<ShopFeature>();
  set->RegisterFeature(shop);
  GameObject& badge = host->Scenes().CreateGameObject("Shop badge");
  badge.AddComponent<ShowWhenShopAvailable>();
  GameObject& teaser = host->Scenes().CreateGameObject("Shop teaser");
  teaser.AddComponent<ShowWhenShopAvailable>().inverted = true;
  // Lets the views start while the game has not; the id and inverted fields are set before their
  // first frame.
  Frame();
  EXPECT_TRUE(badge.ActiveSelf());  // nothing decided before the start
  StartGame();
  EXPECT_FALSE(badge.ActiveSelf());
  EXPECT_TRUE(teaser.ActiveSelf());
  SetLevel(3);
  Frame();
  // The badge was inactive when the level rose, so the view has to react to the unlock even while
  // its object is switched off.
  EXPECT_TRUE(badge.ActiveSelf());
  EXPECT_FALSE(teaser.ActiveSelf());
}

TEST_F(FeatureSetTest, AViewWithNoSuchFeatureKeepsItsStartState) {
  MapContext();
  // The game is already running when the views appear and no Shop is registered, so they settle as
  // they would for a closed feature.
  StartGame();
  GameObject& badge = host->Scenes().CreateGameObject("Badge");
  badge.AddComponent<ShowWhenShopAvailable>();
  GameObject& teaser = host->Scenes().CreateGameObject("Teaser");
  teaser.AddComponent<ShowWhenShopAvailable>().inverted = true;
  Frame();
  Frame();
  EXPECT_FALSE(badge.ActiveSelf());
  EXPECT_TRUE(teaser.ActiveSelf());
}

}  // namespace
}  // namespace mg::test
