/*
 * Follows a level background view as it reacts to the field being built, the boss being beaten and
 * the run being restarted. The fakes raise those events, and the fake field records the ID of each
 * style it is given, so the chosen style can be read without looking at materials. The fixture
 * binds all services and hands the injector to the scenes before a view is made. The tests cover
 * the choice of style by wave, the replacement of the background object, and the end of the
 * subscriptions with the view.
 */
#include "board/styles/LevelBackgroundView.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../core/components/HostFixture.h"
#include "FakeDailyChallengeInfo.h"
#include "core/context/ContextViews.h"
#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "platform/world/WorldComponents.h"

namespace mg::test {
namespace {

// Just the defeated signal matters here; the other members return neutral values to satisfy the
// interface.
struct FakeBossFight final : IBossFightProvider {
  void Activate(Handle<BlockBaseView>, bool, int) override {}
  Signal<>& OnDefeated() override { return defeated; }
  int BossFightWave() const override { return 0; }
  void SetBossFightWave(int) override {}
  int RewindActions() const override { return 0; }
  void SetRewindActions(int) override {}
  bool Active() const override { return false; }
  Handle<BlockBaseView> BossView() const override { return {}; }
  void ForceDeactivate() override {}
  void Load(const BossFightSave*) override {}
  BossFightSave GetSave(bool) const override { return {}; }
  Signal<> defeated;
};

// The field's building and dressing; the rest of the field is not used by the view.
struct FakeField final : IEnemyField {
  BlockList* Enemies() override { return nullptr; }
  // Throws instead of returning a dummy model, so a view that began to read the layout would fail
  // the tests at once.
  const FieldModel& GetFieldModel() const override { throw std::logic_error("not used"); }
  void SetDangerZone(const std::vector<bool>&) override {}
  void BuildLevel(const FieldModel&) override {}
  void LoadField() override {}
  void LoadEnemies(const SerializedGameField&) override {}
  void DestroyBottomLine() override {}
  void HalveHitPoints(bool) override {}
  void SpawnEnemies(const BlockList&) override {}
  void BuildBossWay(const std::vector<glm::ivec2>&, const std::vector<BossMoveDirection>&) override {}
  void DestroyBossWay() override {}
  void SetStyle(const LevelStyle& style) override { styles.push_back(style.ID); }
  void SpawnGemsReward(const BlockList&, glm::vec3) override {}
  // Ids are handed out in rising order and never reused, so removing one listener cannot remove a
  // later one by mistake.
  int AddOnBuildField(std::function<void()> listener) override {
    listeners[next] = std::move(listener);
    return next++;
  }
  void RemoveOnBuildField(int id) override { listeners.erase(id); }
  void SetIdleAnimation(bool) override {}

  void Build() {
    // Iterates over a copy because a listener may add or remove listeners while it runs, which
    // would disturb a loop over the live map.
    const auto copy = listeners;
    for (const auto& [id, listener] : copy) listener();
  }
  std::map<int, std::function<void()>> listeners;
  int next = 0;
  std::vector<std::string> styles;
};

// The tests set the wave directly and raise restart; the remaining values are fixed.
struct FakeEndless final : IEndlessModeInfo {
  int Score() const override { return wave; }
  int Wave() const override { return wave; }
  int BestScore() const override { return 0; }
  int EnemiesCome() const override { return 0; }
  int CurrentAttempt() const override { return 1; }
  int RewindsMadeAd() const override { return 0; }
  int SpawnLevelMax() const override { return 1; }
  bool IsHeadstart() const override { return false; }
  bool HasSavedGame() const override { return false; }
  bool CheaterFlag() const override { return false; }
  Signal<>& OnRestart() override { return restart; }
  int wave = 1;
  Signal<> restart;
};

using FakeDaily = FakeDailyChallengeInfo;

// Reports whatever mode the test has set and ignores requests to start or restart, so switching
// the mode raises no event by itself.
struct FakeSelector final : IGameModeSelector {
  void StartEndlessMode() override {}
  void StartDailyChallengeMode(std::shared_ptr<const DailyChallengeModeData>) override {}
  void RestartCurrentMode() override {}
  void Finish() override {}
  void HeadStart(const HeadStartData&) override {}
  GameMode Mode() const override { return mode; }
  GameMode mode = GameMode::Endless;
};

class LevelBackgroundViewTest : public test::HostFixture {
 protected:
  LevelBackgroundViewTest() {
    RegisterWorldComponents();
    // Three ordered ids make the style index readable from the result: index 1 shows as s1, and
    // index 3 wraps round to s0.
    overrides->SetFromJson("style_order", R"({"IDs": ["s0", "s1", "s2"]})");
    injector.Bind<Resources>().ToValue(host.GetResources());
    injector.Bind<LevelStyleOverrides>().ToValue(overrides);
    injector.Bind<IBossFightProvider>().ToValue(boss);
    injector.Bind<IEnemyField>().ToValue(field);
    injector.Bind<IEndlessModeInfo>().ToValue(endless);
    injector.Bind<IDailyChallengeModeInfo>().ToValue(daily);
    injector.Bind<IGameModeSelector>().ToValue(selector);
    injector.Bind<AttackersSpawnerConfig>().ToValue(spawners);
    // Made after the resources and the order are bound, since it is built from them. Its styles
    // are then replaced by the three test ones, and this same instance is bound for the view.
    styles = injector.Make<LevelStyleConfig>();
    LevelStyleConfigData data;
    for (const char* id : {"s0", "s1", "s2"}) {
      LevelStyle style;
      style.ID = id;
      // All three styles share one background, so they differ by ID alone; the start location set
      // in MakeView is a different one.
      style.LevelBG = "Backgrounds/Meadow";
      data.Styles.push_back(style);
    }
    styles->Data = data;
    injector.Bind<LevelStyleConfig>().ToValue(styles);
    SetInterval(10);
    ContextViews::Of(host.Scenes()).SetInjector(&injector);
  }
  ~LevelBackgroundViewTest() override {
    // The view goes before the services it holds, as when the game scene unloads.
    for (const Handle<GameObject>& view : made) Destroy(view.Get());
    // Runs a frame so that the destroyed views are really gone before their injector is taken
    // away.
    Frames(1);
    // The injector is a member of this fixture and dies before the base class's host, so the
    // scenes must not keep a pointer to it.
    ContextViews::Of(host.Scenes()).SetInjector(nullptr);
  }

  // The interval is found in two steps: the Endless sequence names a mega boss by ID, and that
  // boss's SpawnPerTurn is the number of waves per style. Both lists are replaced, so a test may
  // call this again to change the interval.
  void SetInterval(int interval) {
    PatternSwitchConfig endlessSequence;
    endlessSequence.SpawnerSequence = SpawnerSequence::EndlessMode;
    endlessSequence.MegaBossSpawnerID = "mega";
    spawners->PatternSwitchCfg.Sequences = {endlessSequence};
    MegaBossConfig megaBoss;
    megaBoss.ID = "mega";
    megaBoss.SpawnPerTurn = interval;
    spawners->BossesCfg.MegaBoss = {megaBoss};
  }
  // Locations are set before the frame runs, because the view shows its first location when it
  // starts. The handle is kept so the destructor can remove the view in time.
  LevelBackgroundView& MakeView() {
    GameObject& object = Make("Background");
    made.emplace_back(&object);
    auto& view = object.AddComponent<LevelBackgroundView>();
    view.locations = {"Backgrounds/Desert"};
    Frames(1);
    return view;
  }
  // The placeholder keeps a comparison meaningful when no style has been set, where back() on an
  // empty list would be undefined.
  std::string LastStyle() const { return field->styles.empty() ? "<none>" : field->styles.back(); }

  std::shared_ptr<LevelStyleOverrides> overrides = std::make_shared<LevelStyleOverrides>();
  std::shared_ptr<FakeBossFight> boss = std::make_shared<FakeBossFight>();
  std::shared_ptr<FakeField> field = std::make_shared<FakeField>();
  std::shared_ptr<FakeEndless> endless = std::make_shared<FakeEndless>();
  std::shared_ptr<FakeDaily> daily = std::make_shared<FakeDaily>();
  std::shared_ptr<FakeSelector> selector = std::make_shared<FakeSelector>();
  std::shared_ptr<AttackersSpawnerConfig> spawners = std::make_shared<AttackersSpawnerConfig>();
  std::shared_ptr<LevelStyleConfig> styles;
  Injector injector;
  std::vector<Handle<GameObject>> made;
};

TEST_F(LevelBackgroundViewTest, TheStyleChangesEveryIntervalOfWavesOnceTheBossIsBeaten) {
  LevelBackgroundView& view = MakeView();
  ASSERT_TRUE(view.currentLocation) << "the first location shows until the field is built";
  // Showing the start location does not dress the field; the first style arrives with the first
  // build.
  EXPECT_TRUE(field->styles.empty());

  // With an interval of 10 and three styles, a build matches (wave - 1) / 10 and a beaten boss
  // matches wave / 10, both modulo 3. Wave 10 therefore gives s0 when built but s1 once its boss
  // falls, and wave 30 gives 3 modulo 3, which is s0 again.
  struct Case {
    int wave;
    bool bossBeaten;  // ChangeLocation (the boss fight ended) rather than SetLocation (the field built)
    const char* style;
  } cases[] = {{1, false, "s0"}, {10, false, "s0"}, {11, false, "s1"}, {10, true, "s1"},
               {15, false, "s1"}, {20, true, "s2"}, {30, true, "s0"}};
  for (const Case& c : cases) {
    endless->wave = c.wave;
    if (c.bossBeaten) {
      boss->defeated.Dispatch();
    } else {
      field->Build();
    }
    EXPECT_EQ(LastStyle(), c.style) << "wave " << c.wave;
  }

  // The daily challenge goes by its own wave at the Endless pace; a restart changes too.
  selector->mode = GameMode::DailyChallenge;
  daily->wave = 21;
  // The two waves are set apart on purpose: daily wave 21 gives (21 - 1) / 10 = 2 and so s2,
  // whereas reading the Endless wave would give s0.
  endless->wave = 1;
  field->Build();
  EXPECT_EQ(LastStyle(), "s2");
  selector->mode = GameMode::Endless;
  endless->restart.Dispatch();
  EXPECT_EQ(LastStyle(), "s0");
}

TEST_F(LevelBackgroundViewTest, ExactlyOneBackgroundShowsAndTheSubscriptionsEndWithTheView) {
  LevelBackgroundView& view = MakeView();
  // Handles, not pointers, are kept because they turn false once their object is destroyed, which
  // is how the replacement is observed.
  Handle<GameObject> first = view.currentLocation;
  field->Build();
  Handle<GameObject> second = view.currentLocation;
  ASSERT_TRUE(second);
  EXPECT_FALSE(first) << "the start location is replaced";
  EXPECT_EQ(second->transform().Parent(), &view.transform());
  view.ResetLocation();
  // No frame runs between the reset and this check, so the background must be gone as soon as
  // ResetLocation returns.
  EXPECT_FALSE(second);
  EXPECT_EQ(LastStyle(), "s0");

  // Taken before the view is destroyed; raising all three events afterwards must leave the count
  // unchanged, which shows that none of them still reaches the view.
  const std::size_t calls = field->styles.size();
  Destroy(&view.gameObject());
  Frames(1);
  field->Build();
  boss->defeated.Dispatch();
  endless->restart.Dispatch();
  EXPECT_EQ(field->styles.size(), calls);
  EXPECT_TRUE(field->listeners.empty()) << "the field's listener goes with the view";
}

TEST_F(LevelBackgroundViewTest, AnIntervalOfZeroAlwaysGivesTheFirstStyle) {
  SetInterval(0);
  MakeView();
  // Zero would be a division by zero if used as it stands. Wave 0 is included because the build
  // path counts from wave - 1, which is negative there.
  for (int wave : {0, 1, 10, 11, 500}) {
    endless->wave = wave;
    field->Build();
    EXPECT_EQ(LastStyle(), "s0") << wave;
    boss->defeated.Dispatch();
    EXPECT_EQ(LastStyle(), "s0") << wave;
  }
  LogCapture log;
  // Removes the first link of the interval lookup while the mega boss entry remains; the result
  // must match that of a zero interval.
  spawners->PatternSwitchCfg.Sequences.clear();
  field->Build();
  EXPECT_EQ(LastStyle(), "s0") << "no Endless sequence: no interval";
}

}  // namespace
}  // namespace mg::test
