// Ad disabling: the three terms and their order, the session count, and the advertiser over
// the real disabler through the first sessions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/contracts/IAdditionalAdDisabler.h"
#include "core/logic/LogicSignals.h"
#include "services/ads/AdDisabler.h"
#include "services/saves/SaveSignals.h"
#include "tests/services/ads/AdsFixture.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;

// Counts how often it is asked as well as answering, so a test can tell a veto that said no from
// one that was not consulted. The counter is mutable because the interface method is const.
class CountingVeto : public IAdditionalAdDisabler {
 public:
  bool veto = false;
  mutable int asked = 0;
  bool ShouldDisableAds() const override {
    ++asked;
    return veto;
  }
};

/// The disabler in a container, its saves counted.
struct DisablerWorld {
  // The signals, the start setting and the optional veto are all in place before the disabler is
  // first fetched from the container. The same instance is then reached as IAdDisabler by the
  // advertiser and as AdDisabler by the tests.
  explicit DisablerWorld(int sessionStart, std::shared_ptr<CountingVeto> veto = nullptr) : world(false) {
    world.config->General.InterstitialSessionStart = sessionStart;
    Injector& injector = world.injector;
    injector.Bind<SaveRequested>().ToSingle();
    injector.Bind<LogicComponentStarted>().ToSingle();
    // With no veto given the interface stays unbound, which is the table's Unbound case: the
    // disabler has to work without one.
    if (veto) injector.Bind<IAdditionalAdDisabler>().ToValue(veto);
    injector.Bind<IAdDisabler, AdDisabler>().ToSingle<AdDisabler>();
    disabler = injector.Get<AdDisabler>();
    injector.Get<SaveRequested>()->AddListener(lifetime, saves, +[](int& n, const SaveType&) { ++n; });
  }
  /// Applies a saved record, as loading the save does.
  void Apply(bool removed, int counter) {
    // The counter passed in is the one stored by earlier sessions; the first Deserialize adds the
    // current session, so a saved 4 reads back as 5.
    AdDisableSaveData save;
    save.ShouldDisable = removed;
    save.SessionCounter = counter;
    disabler->Deserialize(save, {});
  }
  AdWorld world;
  std::shared_ptr<AdDisabler> disabler;
  Lifetime lifetime;
  int saves = 0;
};

// Each row sets the three terms and says which should decide. A saved counter of 1 makes this
// session 2, which is below a start of 3, so ads are off and the veto is not reached; a saved 2
// makes it 3, which is not below, so the veto is asked. The removed row has a veto that says yes,
// yet it must stay unasked.
TEST(AdDisablerTest, ShouldDisableAdsTable) {
  enum Veto { Unbound, No, Yes };
  struct Case {
    const char* name;
    bool removed;
    int savedCounter;  // this session counts one more
    int sessionStart;
    Veto veto;
    bool disabled;
    bool vetoAsked;
  };
  const Case cases[] = {
      {"nothing applies", false, 4, 3, Unbound, false, false},
      {"removed", true, 4, 3, Yes, true, false},
      {"first session of three", false, 0, 3, No, true, false},
      {"second session of three", false, 1, 3, No, true, false},
      {"third session: ads from here", false, 2, 3, No, false, true},
      {"the veto, asked last", false, 9, 3, Yes, true, true},
      {"a negative start never disables", false, 0, -5, No, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto veto = c.veto == Unbound ? nullptr : std::make_shared<CountingVeto>();
    if (veto) veto->veto = c.veto == Yes;
    DisablerWorld world(c.sessionStart, veto);
    world.Apply(c.removed, c.savedCounter);
    EXPECT_EQ(world.disabler->ShouldDisableAds(), c.disabled);
    EXPECT_EQ(world.disabler->ShouldDisableAds(), c.disabled) << "asked afresh";
    // Only asked-or-not is compared, since the disabler has been questioned twice by now and the
    // count depends on that.
    if (veto) EXPECT_EQ(veto->asked > 0, c.vetoAsked);
  }
}

// A start of 0 keeps the session term out of the way, as no counter here is below 0. Whatever
// ShouldDisableAds answers then comes from the removed flag alone.
TEST(AdDisablerTest, ASessionCountsOncePerProcessAndASaveNeverTurnsAdsBackOn) {
  DisablerWorld world(0);
  EXPECT_EQ(world.disabler->SessionCounter(), 0) << "until the save is applied";
  world.Apply(false, 4);
  EXPECT_EQ(world.disabler->SessionCounter(), 5);
  world.Apply(false, 5);
  EXPECT_EQ(world.disabler->SessionCounter(), 5) << "a reload applies the save again; the session counted already";

  world.disabler->RemoveAds();
  // This record still says not removed, as one written before the purchase would; the removal made
  // in memory has to win over it.
  world.Apply(false, 5);
  EXPECT_TRUE(world.disabler->ShouldDisableAds());
  const AdDisableSaveData save = world.disabler->Serialize();
  EXPECT_TRUE(save.ShouldDisable);
  EXPECT_EQ(save.SessionCounter, 5);

  DisablerWorld fresh(0);
  fresh.disabler->PrepareInitial();
  EXPECT_EQ(fresh.disabler->SessionCounter(), 1) << "a first start counts 1";

  DisablerWorld damaged(0);
  // Adding this session to the largest int would overflow, which is undefined for signed values,
  // so the counter has to stay where it is.
  damaged.Apply(false, std::numeric_limits<int>::max());
  EXPECT_EQ(damaged.disabler->SessionCounter(), std::numeric_limits<int>::max()) << "no wrap round";
}

TEST(AdDisablerTest, RemovingAdsAnnouncesItAndAsksForASave) {
  DisablerWorld world(0);
  world.Apply(false, 3);
  int announced = 0;
  world.disabler->OnAdDisable().AddListener(world.lifetime, announced, +[](int& n) { ++n; });
  world.disabler->RemoveAds();
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(world.saves, 1);
  EXPECT_TRUE(world.disabler->ShouldDisableAds());
  // Reset takes the removal back and asks for a save of its own, hence the second one counted
  // below.
  world.disabler->Reset();
  EXPECT_FALSE(world.disabler->ShouldDisableAds());
  EXPECT_EQ(world.saves, 2);
}

TEST(AdDisablerTest, InTheFirstSessionsInterstitialsAreDisabledAndTheBannerIsRefused) {
  // Saved counters 0, 1 and 2 make this sessions 1, 2 and 3; with a start of 3 only the last one
  // shows ads.
  for (int saved : {0, 1, 2}) {
    SCOPED_TRACE(saved + 1);
    DisablerWorld world(3);
    world.Apply(false, saved);
    AdWorld& ads = world.world;
    ads.provider->interstitialReady = true;
    Task<AdWatchResult> ad = ads.Ads().ShowInterstitialAd("WaveNum");
    ads.provider->Finish(AdWatchResult::Watched);
    ads.Step(0);
    // Empties the log of what the interstitial wrote, so the lists below hold the banner's entries
    // alone.
    ads.TakeLog();
    ads.Ads().ShowBanner();
    if (saved + 1 < 3) {
      EXPECT_EQ(ad.Result(), AdWatchResult::Disabled);
      EXPECT_THAT(ads.TakeLog(), ElementsAre("BannerRequested(false, default)"));
    } else {
      EXPECT_EQ(ad.Result(), AdWatchResult::Watched);
      EXPECT_THAT(ads.TakeLog(), ElementsAre("BannerRequested(true, default)", "provider banner shown",
                                             "BannerStarted(default)", "BannerWatched(default)"));
    }
  }
}

}  // namespace
}  // namespace mg::test
