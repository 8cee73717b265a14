#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "AnalyticsFixture.h"
#include "PackagedResources.h"
#include "core/context/ICoroutineProvider.h"
#include "core/standins/NoAds.h"
#include "core/startup/ResettableDeviceId.h"
#include "platform/async/RoutineRunner.h"
#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "platform/time/TestClock.h"
#include "services/analytics/AdjustPlatformSettings.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsAdjustPlatformInstaller.h"
#include "services/analytics/AnalyticsAppsFlyerPlatformInstaller.h"
#include "services/analytics/AnalyticsFacebookPlatformInstaller.h"
#include "services/analytics/AnalyticsFirebasePlatformInstaller.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/AppsFlyerPlatform.h"
#include "services/attribution/AppsFlyerTrackerCallbacks.h"

namespace mg::test {
namespace {

class ScriptedAds : public standin::NoAds {
 public:
  // Answers from a plain field, so a test decides in which frame the waiting modules may go on.
  bool IsInitialized() const override { return initialized; }
  bool initialized = false;
};

// Hands routines to the fixture's runner, so they move only when Update runs it. The update
// callbacks are dropped and get an empty id: code that relies on them would never be called in
// these tests.
class StepRoutines : public ICoroutineProvider {
 public:
  explicit StepRoutines(RoutineRunner& runner) : runner_(runner) {}
  // No owner is given, so the routine is tied to a lifetime that does not end.
  RoutineHandle StartCoroutine(Routine routine) override { return runner_.Start(LifetimeWatch::Forever(), std::move(routine)); }
  RoutineHandle StartCoroutine(LifetimeWatch owner, Routine routine) override {
    return runner_.Start(std::move(owner), std::move(routine));
  }
  UpdateActionId PerformOnUpdate(std::function<void()>) override { return {}; }
  UpdateActionId PerformOnLateUpdate(std::function<void()>) override { return {}; }
  void StopAction(UpdateActionId) override {}

 private:
  RoutineRunner& runner_;
};

/// The analytics modules installed in the game's order over the stand-ins, then their
/// initializers injected as the game scene's start does.
class PlatformStartTest : public ::testing::Test {
 protected:
  explicit PlatformStartTest(LocalFacebookSdkOptions facebook = {}) : services(std::move(facebook)) {
    deviceId->Value = "device-1";
    injector.Bind<IAdvertiser>().ToValue(ads);
    injector.Bind<ICoroutineProvider>().ToValue(routines);
    injector.Bind<ResettableDeviceId>().ToValue(deviceId);
    injector.Bind<Resources>().ToValue(resources);
    injector.Bind<IFirebaseAnalytics>().ToValue(services.firebase);
    injector.Bind<IFacebookSdk>().ToValue(services.facebook);
    injector.Bind<IAdjust>().ToValue(services.adjust);
    injector.Bind<IAppsFlyer>().ToValue(services.appsFlyer);
  }

  void Install() {
    AnalyticsInstaller::InstallBindings(injector);
    AnalyticsFirebasePlatformInstaller::InstallBindings(injector);
    AnalyticsFacebookPlatformInstaller::InstallBindings(injector);
    AnalyticsAdjustPlatformInstaller::InstallBindings(injector);
    AnalyticsAppsFlyerPlatformInstaller::InstallBindings(injector);
    // The cast is unchecked and holds only while AnalyticsInstaller binds IAnalytics to Analytics.
    // It gives the tests access to the platform list.
    hub = std::static_pointer_cast<Analytics>(injector.Get<IAnalytics>());
  }

  // Adjust has no initializer in this list, as its platform joins during installation. Each one is
  // injected before Prepare, and kept so that it stays alive while its routines run over later
  // frames.
  void StartModules() {
    for (auto initializer : {AnalyticsFirebasePlatformInstaller().LogicInitializer(),
                             AnalyticsFacebookPlatformInstaller().LogicInitializer(),
                             AnalyticsAppsFlyerPlatformInstaller().LogicInitializer()}) {
      injector.Inject(*initializer);
      initializer->Prepare();
      initializers.push_back(initializer);
    }
  }

  /// One update: routines, then the jobs the services posted.
  void Update() {
    // The order matters: time moves, routines run, then the jobs they caused are carried out. A
    // module released by the ad service can thus start its SDK and see the posted answer within a
    // single Update.
    clock.Frame(1.0 / 60);
    runner.RunRoutines();
    services.RunPosted();
  }

  std::vector<std::string> Events(const char* file) { return ServiceEvents(services.storage, file); }

  // The order of these fields is also their order of construction: the runner needs the clock, and
  // the routines need the runner.
  ServiceStandIns services;
  TestClock clock;
  RoutineRunner runner{clock};
  std::shared_ptr<StepRoutines> routines = std::make_shared<StepRoutines>(runner);
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<ResettableDeviceId> deviceId = std::make_shared<ResettableDeviceId>();
  std::shared_ptr<Resources> resources = PackagedResources();
  Injector injector;
  std::shared_ptr<Analytics> hub;
  std::vector<std::shared_ptr<ILogicComponentInitializer>> initializers;
};

TEST_F(PlatformStartTest, TwoPlatformsJoinAtInstallTheOthersAfterTheAdServiceAndNoneGetsEarlierEvents) {
  Install();
  ASSERT_EQ(hub->Platforms().size(), 2u);  // the social network's, then the token service's
  StartModules();
  hub->TrackGameEvent("TutorialStart");
  // Several frames pass with the ad service still not ready, which shows that the modules wait for
  // it and not for a number of frames.
  for (int i = 0; i < 3; ++i) Update();
  EXPECT_EQ(hub->Platforms().size(), 2u);
  EXPECT_TRUE(Events(LocalFacebookSdk::FileName).empty());  // its SDK is not initialised yet
  // The event sent before readiness reaches this one service, as it needs no start-up of its own.
  EXPECT_EQ(Events(LocalAdjust::FileName), (std::vector<std::string>{"t5n2qe"}));

  LogCapture log;
  ads->initialized = true;
  // One frame after the switch is enough for both remaining platforms to join.
  Update();
  EXPECT_EQ(hub->Platforms().size(), 4u);
  EXPECT_TRUE(log.Contains("Firebase platforms loading completed."));
  EXPECT_TRUE(log.Contains("Facebook platform loading completed."));
  EXPECT_TRUE(log.Contains("Apps flyer platform loading completed."));
  EXPECT_FALSE(log.Contains("Mq7Zr2KxP4nVbT9sLw3HcE"));  // the developer key is never logged
  EXPECT_TRUE(services.appsFlyer.Started());
  EXPECT_EQ(services.appsFlyer.CustomerUserId(), "device-1");

  hub->TrackGameEvent("TutorialStart", "step", 1);
  // The analytics service: its start, the organic first launch, then the event; not the early one.
  const std::vector<std::string> firebase = Events(LocalFirebaseAnalytics::FileName);
  // Guards the fixed positions read below. The event is looked for at the back, so further
  // start-up lines may stand between.
  ASSERT_GE(firebase.size(), 4u);
  EXPECT_EQ(firebase[0], "set_user_id");
  EXPECT_EQ(firebase[1], "app_open");
  EXPECT_EQ(firebase[2], "af_first_open");
  EXPECT_EQ(firebase.back(), "TutorialStart");
  // Both events had the same name, so a count of one shows that the early one was not kept for
  // this platform.
  EXPECT_EQ(std::count(firebase.begin(), firebase.end(), "TutorialStart"), 1);
  EXPECT_EQ(Events(LocalFacebookSdk::FileName), (std::vector<std::string>{"fb_mobile_activate_app", "TutorialStart"}));
  EXPECT_EQ(Events(LocalAdjust::FileName), (std::vector<std::string>{"t5n2qe", "t5n2qe"}));
  EXPECT_EQ(Events(LocalAppsFlyer::FileName), (std::vector<std::string>{"init", "start", "TutorialStart"}));
  // The integer 1 was sent, and it is stored as the text "1".
  EXPECT_EQ(ServiceLines(services.storage, LocalAppsFlyer::FileName).back().at("params"), Json({{"step", "1"}}));
}

TEST_F(PlatformStartTest, MissingAppsFlyerSettingsAreLoggedAndItsPlatformStillJoins) {
  // An empty folder gives a Resources object in which no settings can be found.
  const auto empty = std::filesystem::temp_directory_path() / "mg-no-resources";
  std::filesystem::create_directories(empty);
  resources = std::make_shared<Resources>(empty);
  injector.Bind<Resources>().ToValue(resources);
  // Settings with nothing loaded replace the packaged tokens. Both bindings must be made before
  // Install, which already reports the missing tokens.
  injector.Bind<AdjustPlatformSettings>().ToValue(std::make_shared<AdjustPlatformSettings>());
  LogCapture log;
  Install();
  EXPECT_TRUE(log.Contains("tokens are missing"));
  StartModules();
  ads->initialized = true;
  Update();
  EXPECT_TRUE(log.Contains("AppsFlyer settings could not be loaded!"));
  EXPECT_TRUE(log.Contains("Apps flyer platform loading completed."));
  // Joining the hub and starting the SDK are separate: without settings the SDK stays unstarted,
  // yet the platform is registered last, as the cast below confirms.
  EXPECT_FALSE(services.appsFlyer.Started());
  ASSERT_EQ(hub->Platforms().size(), 4u);
  EXPECT_NE(dynamic_cast<AppsFlyerPlatform*>(hub->Platforms().back().get()), nullptr);
}

TEST_F(PlatformStartTest, AFailingAnalyticsServiceStartIsLoggedAndItsPlatformStillJoins) {
  Install();
  StartModules();
  // Armed after the modules have begun to wait and before the ad service is ready, so the failure
  // hits the first call of the start itself.
  services.firebase.FailNextCall();  // the user id
  LogCapture log;
  ads->initialized = true;
  Update();
  EXPECT_TRUE(log.Contains("The analytics service could not be started"));
  EXPECT_EQ(hub->Platforms().size(), 4u);
  hub->TrackGameEvent("GameStart");
  // The failure was for one call only, so later events are still written.
  EXPECT_EQ(Events(LocalFirebaseAnalytics::FileName).back(), "GameStart");
}

class SignedInStartTest : public PlatformStartTest {
 protected:
  SignedInStartTest() : PlatformStartTest(LocalFacebookSdkOptions{.accessTokenUserId = "fb-42"}) {}
};

TEST_F(SignedInStartTest, TheSocialNetworksUserIdIsReportedOnceItsSdkHasStarted) {
  Install();
  // Being a LifetimeOwner lets the listener be attached by member function, with the subscription
  // bound to its own lifetime.
  struct Ids : LifetimeOwner {
    void On(const std::string& id) { received.push_back(id); }
    std::vector<std::string> received;
  } listener;
  std::vector<std::string>& ids = listener.received;
  // Attached before the modules start, so an id sent during start-up cannot be missed.
  injector.Get<FacebookIdReceived>()->AddListener(listener, &Ids::On);
  StartModules();
  Update();
  EXPECT_TRUE(ids.empty());
  ads->initialized = true;
  Update();
  EXPECT_EQ(ids, (std::vector<std::string>{"fb-42"}));
}

TEST(AdjustPlatformSettingsTest, ThePackagedAccountBindsTheThirteenNamesToTokensOfTheServicesForm) {
  AdjustPlatformSettings settings;
  ASSERT_TRUE(settings.Load(*PackagedResources()));
  const AdjustPlatformSettingsData& data = *settings.Data;
  EXPECT_TRUE(std::regex_match(data.AppToken, std::regex("[a-z0-9]{12}")));
  EXPECT_TRUE(std::regex_match(data.RevenueEventToken, std::regex("[a-z0-9]{6}")));
  std::set<std::string, std::less<>> names;
  std::set<std::string> tokens;
  for (const auto& [name, token] : data.EventNameToTokenBinding) {
    names.insert(name);
    tokens.insert(token);
    EXPECT_TRUE(std::regex_match(token, std::regex("[a-z0-9]{6}"))) << name;
  }
  // Both lists must hold exactly the same names, so a name added to one has to be added to the
  // other. Comparing with == also needs both sets to use the same comparator type.
  EXPECT_EQ(names, AppsFlyerPlatform::trackableEvents);
  // A set drops repeats, so a token shared by two names would leave fewer tokens than names.
  EXPECT_EQ(tokens.size(), names.size());  // one token per name
}

}  // namespace
}  // namespace mg::test
