/*
 * Checks the desktop implementation of the platform services. The fixture binds one object under
 * four interfaces, with a recording opener in place of a browser and settings that come through
 * the container. The tests set the application identifier and then read the store address, either
 * directly or from what was opened. The last test uses its own container with unprepared settings
 * to show which values remain.
 */
#include "core/device/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <memory>

#include "FakeUrlOpener.h"
#include "platform/di/Injector.h"
#include "platform/scene/Resources.h"
#include "platform/external/UrlOpener.h"

namespace mg::test {
namespace {

class DesktopPlatformTest : public ::testing::Test {
 protected:
  DesktopPlatformTest() {
    injector.Bind<IUrlOpener>().ToValue(opener);
    injector.Bind<AppInfo>().ToValue(info);
    injector.Bind<Resources>().ToValue(resources);
    injector.Bind<PlatformSettings>().ToSingle();
    // The four keys share one binding, so they resolve to the same single object. Four separate
    // bindings would each make their own.
    injector.Bind<IGameAnalyticsKeysProvider, IStoreOpener, IReviewOpener, Platform>()
        .CrossContext()
        .ToSingle<DesktopPlatform>();
  }

  std::shared_ptr<test::FakeUrlOpener> opener = std::make_shared<test::FakeUrlOpener>();
  std::shared_ptr<AppInfo> info = std::make_shared<AppInfo>();
  Resources resources{MG_RESOURCES_DIR};
  Injector injector;
};

TEST_F(DesktopPlatformTest, OneObjectServesAllFourKeys) {
  Platform* platform = injector.Get<Platform>().get();
  // Pointers to different bases of one object can hold different addresses, so each is cast across
  // to Platform before the comparison. An object of another type would give null and fail.
  EXPECT_EQ(dynamic_cast<Platform*>(injector.Get<IStoreOpener>().get()), platform);
  EXPECT_EQ(dynamic_cast<Platform*>(injector.Get<IReviewOpener>().get()), platform);
  EXPECT_EQ(dynamic_cast<Platform*>(injector.Get<IGameAnalyticsKeysProvider>().get()), platform);
}

TEST_F(DesktopPlatformTest, StorePageAndReviewOpenTheAppsPage) {
  info->Identifier = "com.mergeguard.game";
  injector.Get<IStoreOpener>()->OpenStore();
  injector.Get<IReviewOpener>()->RequestReview();
  // The list has two equal entries because asking for a review opens the same store page as
  // opening the store.
  const std::vector<std::string> expected(2, "https://play.google.com/store/apps/details?id=com.mergeguard.game");
  EXPECT_EQ(opener->opened, expected);
  EXPECT_EQ(UrlOpener::CheckUrl(expected[0]), "") << "the desktop launcher must accept the store page";
}

TEST_F(DesktopPlatformTest, IdentifierIsEscapedInTheStoreAddress) {
  info->Identifier = "com.example.a b&c";
  // This is form escaping, with a space as "+" and "&" as %26. A raw "&" would end the id and
  // begin another query parameter. Dots stay as they are.
  EXPECT_EQ(injector.Get<Platform>()->StoreUrl(), "https://play.google.com/store/apps/details?id=com.example.a+b%26c");
}

TEST_F(DesktopPlatformTest, AnalyticsKeysComeFromThePlatformSettings) {
  auto keys = injector.Get<IGameAnalyticsKeysProvider>();
  const PlatformSettingsData& data = *injector.Get<PlatformSettings>()->Data;
  EXPECT_EQ(keys->GameAnalyticsGameKey(), data.GameAnalyticsGameKey);
  EXPECT_EQ(keys->GameAnalyticsGameSecret(), data.GameAnalyticsGameSecret);
  // The comparisons above would also hold if both sides were empty, so the sizes show that the
  // settings were really loaded.
  EXPECT_EQ(keys->GameAnalyticsGameKey().size(), 6u);
  EXPECT_EQ(keys->GameAnalyticsGameSecret().size(), 2u);

  // Marking a file is part of the same interface, but on the desktop it must not open anything.
  injector.Get<Platform>()->MarkFileAsNonBackUpable("save.dat");
  EXPECT_TRUE(opener->opened.empty());
}

TEST_F(DesktopPlatformTest, MissingSettingsGiveEmptyKeysAndTheDefaultStore) {
  PlatformSettings missing;  // never prepared: as when the asset is absent
  // A separate container is needed because the fixture's own resolves PlatformSettings with the
  // resources bound.
  Injector local;
  local.Bind<IUrlOpener>().ToValue(opener);
  local.Bind<AppInfo>().ToValue(info);
  local.Bind<PlatformSettings>().ToValue(missing);
  local.Bind<Platform>().ToSingle<DesktopPlatform>();
  auto platform = local.Get<Platform>();
  EXPECT_EQ(platform->GameAnalyticsGameKey(), "");
  EXPECT_EQ(platform->GameAnalyticsGameSecret(), "");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // identifier was never set here, hence nothing after "id=" is compared.
  EXPECT_EQ(platform->StoreUrl().rfind("https://play.google.com/store/apps/details?id=", 0), 0u);
}

}  // namespace
}  // namespace mg::test
