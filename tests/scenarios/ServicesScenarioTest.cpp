/*
 * Checks services of a started game through its context: which objects answer for which
 * interfaces, what a support request sends out, and which language wins after a restart. The tests
 * use the Scenario fixture directly and resolve what they need once the game has started. A
 * profile id written to SessionData is followed to the profile provider and into the support mail.
 * The language test runs the game twice on one data folder, because the choice has to travel
 * through the preferences file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/contracts/INotifications.h"
#include "core/device/AppInfo.h"
#include "core/device/ContactSupportRequest.h"
#include "core/device/IProfileIdProvider.h"
#include "core/device/Platform.h"
#include "core/icons/DefaultIcons.h"
#include "core/icons/Icons.h"
#include "core/settings/AppSettings.h"
#include "core/sounds/Sounds.h"
#include "core/startup/ProjectVersion.h"
#include "core/startup/SessionData.h"
#include "platform/audio/IAudio.h"
#include "platform/external/IUrlOpener.h"
#include "services/localization/L10n.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace mg::test {
namespace {

// Keeps the addresses it is asked to open and reports success, so the caller carries on as if a
// program had opened.
class RecordingUrlOpener : public IUrlOpener {
 public:
  bool OpenUrl(std::string_view url) override {
    // Copies the text, because a string_view may not outlive the call.
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

TEST_F(Scenario, TheContextServesTheApplicationsOwnServices) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  Injector& context = *app->Context();

  EXPECT_NE(dynamic_cast<Sounds*>(context.Get<ISounds>().get()), nullptr);
  // Two lookups must give the same object, so callers share one sound service.
  EXPECT_EQ(context.Get<ISounds>(), context.Get<ISounds>());
  EXPECT_EQ(&*context.Get<IAudio>(), &host->Audio());
  // One platform object behind its four keys.
  Platform* platform = context.Get<Platform>().get();
  // Casting back to Platform before comparing is needed because a base-class pointer may hold a
  // different address within the same object.
  EXPECT_EQ(dynamic_cast<Platform*>(context.Get<IStoreOpener>().get()), platform);
  EXPECT_EQ(dynamic_cast<Platform*>(context.Get<IReviewOpener>().get()), platform);
  EXPECT_EQ(dynamic_cast<Platform*>(context.Get<IGameAnalyticsKeysProvider>().get()), platform);
  EXPECT_NE(platform->StoreUrl().find("id=com.mergeguard.game"), std::string::npos);
  // The build has one version, whoever asks.
  EXPECT_EQ(context.Get<AppInfo>()->Version, ProjectVersion::CurrentVersion());
  EXPECT_NE(context.Get<AppSettings>()->Data, std::nullopt);

  // Set after the start, so the provider has to read the session's current id and not one stored
  // earlier.
  context.Get<SessionData>()->Id = "P-42";
  EXPECT_EQ(context.Get<IProfileIdProvider>()->ProfileId(), "P-42");
  EXPECT_NE(Icons::Get<DefaultIcons>(), nullptr);
}

TEST_F(Scenario, ASupportRequestOpensAMailWithTheProfileAndVersion) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  Injector& context = *app->Context();
  // Nothing may open a real mail program here.
  auto opener = std::make_shared<RecordingUrlOpener>();
  // Bound before the dispatch, so that the request finds this opener.
  context.Bind<IUrlOpener>().ToValue(opener);
  context.Get<SessionData>()->Id = "P-42";

  SupportRequest request;
  request.Topic = "Purchase";
  request.Message = "Gems missing";
  context.Get<ContactSupportRequest>()->Dispatch(request);
  ASSERT_EQ(opener->opened.size(), 1u);
  const std::string& mail = opener->opened[0];
  EXPECT_EQ(mail.rfind("mailto:", 0), 0u);
  // The id consists of letters, digits and a hyphen, which URL encoding leaves as they are, so a
  // plain search finds it.
  EXPECT_NE(mail.find("P-42"), std::string::npos);
  EXPECT_NE(mail.find(ProjectVersion::CurrentVersion()), std::string::npos);
}

TEST_F(Scenario, AChosenLanguageOutlivesTheRunAndWinsOverTheDevicesLanguage) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  L10n::SwitchLanguageTo(HostLanguage::German);
  // The run is ended before the file is read, so the preferences are examined as the quit left
  // them.
  StopGame();
  nlohmann::json prefs;
  std::ifstream(dataDir / "prefs.json") >> prefs;
  // Searches the whole document, so the test does not depend on the key the language is stored
  // under.
  EXPECT_NE(prefs.dump().find("German"), std::string::npos);

  GameCompositionOptions options;
  // A different language is requested for the second run; German can then come only from the
  // stored choice.
  options.lang = "fr";
  StartGame(options);
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_EQ(L10n::Current(), HostLanguage::German);
  EXPECT_EQ(L10n::Localize("notification_return_day_1_title"), "Deine Verteidiger vermissen dich!");
}

}  // namespace
}  // namespace mg::test
