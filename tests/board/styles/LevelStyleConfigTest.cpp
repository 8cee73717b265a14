/*
 * Checks how a style is found from a level index: the overrides turn the index into an ID, and the
 * config looks that ID up among its styles. The first test does this with small hand-made data,
 * including the fallbacks. The second takes the packaged data and makes sure that each style it
 * names can actually be loaded.
 */
#include "board/styles/LevelStyleConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/world/Material.h"
#include "platform/world/MaterialLibrary.h"

namespace mg::test {
namespace {

LevelStyle Style(const char* id) {
  LevelStyle style;
  style.ID = id;
  return style;
}

class LevelStyleConfigTest : public ::testing::Test {
 protected:
  LevelStyleConfigTest() {
    injector.Bind<Resources>().ToValue(resources);
    manager.ProvideService(resources);
  }
  // The order is set before the config is built from the injector. EXPECT is used because gtest's
  // fatal ASSERT macros need a function returning void.
  std::shared_ptr<LevelStyleConfig> Make(const char* orderJson) {
    EXPECT_TRUE(overrides->SetFromJson("style_order", orderJson));
    injector.Bind<LevelStyleOverrides>().ToValue(overrides);
    return injector.Make<LevelStyleConfig>();
  }
  std::shared_ptr<LevelStyleOverrides> overrides = std::make_shared<LevelStyleOverrides>();
  // Declared ahead of the manager and the injector, which are both given it, so it outlives them.
  Resources resources{MG_RESOURCES_DIR};
  SceneManager manager;  // whose materials the styles name
  Injector injector;
};

TEST_F(LevelStyleConfigTest, TheOrderPicksTheStyleByIdAndAnUnknownIdFallsBackToTheFirstStyle) {
  auto config = Make(R"({"IDs": ["b", "a"]})");
  config->Data = LevelStyleConfigData{{Style("a"), Style("b"), Style("A")}};

  LogCapture log;
  // The order holds two ids, so the index wraps modulo 2: 4 gives entry 0, b, and 5 gives entry 1,
  // a.
  struct Case {
    int index;
    const char* id;
  } cases[] = {{0, "b"}, {1, "a"}, {4, "b"}, {5, "a"}};
  for (const Case& c : cases) {
    const LevelStyle* style = config->GetStyle(c.index);
    ASSERT_NE(style, nullptr) << c.index;
    EXPECT_EQ(style->ID, c.id) << c.index;
  }
  // Wrapping past the end of the order is normal use and must log nothing.
  EXPECT_EQ(log.Records().size(), 0u);

  // The config shares the overrides object, so a new order applies to the next lookup without
  // rebuilding the config. Index 3 wraps to the single id, lava, which no style has.
  ASSERT_TRUE(overrides->SetFromJson("style_order", R"({"IDs": ["lava"]})"));
  const LevelStyle* fallback = config->GetStyle(3);
  ASSERT_NE(fallback, nullptr);
  // The fallback is the first style in the data, a, not the first of the earlier order, which was
  // b.
  EXPECT_EQ(fallback->ID, "a");
  ASSERT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_EQ(log.Records().back().message, "style lava can not be found");

  config->Data->Styles.clear();
  // Callers have to allow for null, since an empty style list leaves nothing to return.
  EXPECT_EQ(config->GetStyle(0), nullptr) << "no style to fall back on";
}

TEST_F(LevelStyleConfigTest, ThePackagedStylesCoverTheOrderAndTheirMaterialsAndBackgroundsLoad) {
  LogCapture log;
  injector.Bind<LevelStyleOverrides>().ToValue(overrides);
  auto config = injector.Make<LevelStyleConfig>();
  ASSERT_TRUE(config->Data);
  ASSERT_GE(config->Data->Styles.size(), 3u);
  std::set<std::string> ids;
  for (const LevelStyle& style : config->Data->Styles) {
    // insert reports false in second when the ID is already in the set, which exposes duplicates.
    EXPECT_TRUE(ids.insert(style.ID).second) << "two styles named " << style.ID;
    EXPECT_TRUE(Templates::Exists(resources, style.LevelBG)) << style.ID;
    EXPECT_NO_THROW(Templates::Load(resources, style.LevelBG)) << style.ID;
    EXPECT_FALSE(style.CellMaterials.empty()) << style.ID;
    EXPECT_FALSE(style.DefenceCellMaterials.empty()) << style.ID;
    for (const auto* list : {&style.CellMaterials, &style.DefenceCellMaterials})
      for (const std::string& path : *list) EXPECT_NE(MaterialLibrary::Of(manager).Load(path), nullptr) << path;
    EXPECT_EQ(style.bossWayPointColor.a, 1.0f) << style.ID << ": the way must be plainly visible";
  }
  // An ordered id without a style would not stop the game but quietly show the first style with a
  // logged error, so it is caught here.
  for (const std::string& id : LevelStyleOverrides::LoadDefaults(Resources(MG_RESOURCES_DIR)).Order.IDs)
    EXPECT_TRUE(ids.count(id)) << "the packaged order names " << id;
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

}  // namespace
}  // namespace mg::test
