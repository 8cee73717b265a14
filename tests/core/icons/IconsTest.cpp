/*
 * Loads icon sets from JSON resources into the static Icons registry and checks what can be looked
 * up afterwards. One test uses the packaged assets, the others write temporary files to control
 * what is missing or changed. Registration reads the file at that moment and adds an entry, and a
 * lookup by type returns the first entry that has content.
 */
#include "core/icons/Icons.h"

#include <gtest/gtest.h>

#include "../settings/TempResources.h"
#include "core/icons/DefaultIcons.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

struct BadgeIcons {
  std::string Gold;
  static auto Describe() { return Fields(Field("Gold", &BadgeIcons::Gold)); }
};

// The registry is static, so it is cleared on both sides of a test to keep entries from leaking
// either way.
class IconsTest : public ::testing::Test {
 protected:
  void SetUp() override { Icons::ClearForTests(); }
  void TearDown() override { Icons::ClearForTests(); }
};

TEST_F(IconsTest, AuthoredDefaultIconsGiveTheNullImage) {
  LogCapture log;
  EXPECT_FALSE(Icons::NullImage());
  const Resources packaged(MG_RESOURCES_DIR);
  Icons::Register<DefaultIcons>(packaged);
  const DefaultIcons* icons = Icons::Get<DefaultIcons>();
  ASSERT_NE(icons, nullptr);
  // Loading the shipped asset must not log anything, not even a warning.
  EXPECT_EQ(log.Records().size(), 0u);
  ASSERT_TRUE(Icons::NullImage());
  EXPECT_EQ(*Icons::NullImage(), icons->NullIcon);
  for (const std::string& sprite : {icons->NullIcon, icons->StarIcon})
    EXPECT_TRUE(packaged.Exists(sprite)) << sprite;
}

TEST_F(IconsTest, MissingAssetIsAnEmptyEntryThatGetSkips) {
  test::TempResources resources;
  Icons::Register<BadgeIcons>(resources.Get());
  // The failed load still takes an entry, so Count is 1 while Get finds nothing.
  EXPECT_EQ(Icons::Count(), 1u);
  EXPECT_EQ(Icons::Get<BadgeIcons>(), nullptr);
  EXPECT_EQ(Icons::Get<DefaultIcons>(), nullptr);
  EXPECT_FALSE(Icons::NullImage());

  resources.Write("UI/Icons/BadgeIcons.json", R"({ "Gold": "UI/Icons/Gold" })");
  // This adds a second entry behind the empty one, and Get has to step over the first to reach it.
  Icons::Register<BadgeIcons>(resources.Get());
  ASSERT_NE(Icons::Get<BadgeIcons>(), nullptr);
  EXPECT_EQ(Icons::Get<BadgeIcons>()->Gold, "UI/Icons/Gold");
}

TEST_F(IconsTest, RegisteringTwiceKeepsBothAndTheFirstAnswers) {
  test::TempResources resources;
  resources.Write("UI/Icons/BadgeIcons.json", R"({ "Gold": "first" })");
  Icons::Register<BadgeIcons>(resources.Get());
  // Rewriting the file does not change the set already loaded, so "first" remains the answer.
  resources.Write("UI/Icons/BadgeIcons.json", R"({ "Gold": "second" })");
  Icons::Register<BadgeIcons>(resources.Get());
  EXPECT_EQ(Icons::Count(), 2u);
  EXPECT_EQ(Icons::Get<BadgeIcons>()->Gold, "first");
}

}  // namespace
}  // namespace mg::test
