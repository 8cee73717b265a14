/*
 * Checks how a settings holder turns a JSON asset into a typed Data object. The asset's path comes
 * from the short name of the data type, the container loads the holder when it makes it, and
 * OnLoaded follows a successful read. A file that is missing or cannot be read as an object leaves
 * Data empty with one error logged, while a single bad field is logged and the rest is kept. Most
 * tests write their JSON into a temporary folder, and the last one reads the application's own
 * assets.
 */
#include "core/settings/SettingsAssetHolder.h"

#include <gtest/gtest.h>

#include <string>

#include "TempResources.h"
#include "core/device/PlatformSettings.h"
#include "core/settings/AppSettings.h"
#include "platform/di/Injector.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace levels {
// Lives in a namespace of its own: the asset is found by the class name alone.
struct LevelLookData {
  // These defaults differ from the values the test assets write, so a field that was not read can
  // be recognised.
  std::string Theme = "none";
  int Rows = 0;
  float Spacing = 1.0f;
  // Pairs each JSON key with the member it fills, so the keys in the test assets have to match
  // these names.
  static auto Describe() {
    return Fields(Field("Theme", &LevelLookData::Theme), Field("Rows", &LevelLookData::Rows),
                  Field("Spacing", &LevelLookData::Spacing));
  }
};
}  // namespace levels

namespace {

class LevelLook : public InspectorSettings<levels::LevelLookData> {
 public:
  int loadedCalls = 0;
  std::string themeSeenWhenLoaded;

 protected:
  // The theme is copied during the call because looking at Data afterwards could not show whether
  // it was set before or after OnLoaded. Data is dereferenced without a check, so the hook relies
  // on running only after a successful load.
  void OnLoaded() override {
    ++loadedCalls;
    themeSeenWhenLoaded = Data->Theme;
  }
};

// Only the qualifiers in front of the template bracket are dropped: "a::Box<b::C>" becomes
// "Box<b::C>", whereas cutting at the last "::" would leave "C>".
TEST(ShortTypeNameTest, DropsNamespacesButKeepsTemplateArguments) {
  struct Case {
    const char* qualified;
    const char* expected;
  };
  for (const Case& c : {Case{"AppSettingsData", "AppSettingsData"}, Case{"board::FieldSettingsData", "FieldSettingsData"},
                        Case{"a::b::C", "C"}, Case{"a::Box<b::C>", "Box<b::C>"}})
    EXPECT_EQ(ShortTypeName(c.qualified), c.expected) << c.qualified;
  EXPECT_EQ(ShortTypeName<levels::LevelLookData>(), "LevelLookData");
  EXPECT_EQ(LevelLook::Path(), "Settings/LevelLookData");
}

TEST(InspectorSettingsTest, LoadsTheAssetNamedAfterItsTypeOnceWhenTheContainerMakesIt) {
  test::TempResources resources;
  resources.Write("Settings/LevelLookData.json", R"({ "Theme": "forest", "Rows": 7, "Spacing": 1.25 })");
  Injector injector;
  injector.Bind<Resources>().ToValue(resources.Get());
  injector.Bind<LevelLook>().ToSingle();

  LogCapture log;
  auto first = injector.Get<LevelLook>();
  ASSERT_TRUE(first->Data);
  EXPECT_EQ(first->Data->Theme, "forest");
  EXPECT_EQ(first->Data->Rows, 7);
  EXPECT_FLOAT_EQ(first->Data->Spacing, 1.25f);
  EXPECT_EQ(first->themeSeenWhenLoaded, "forest") << "OnLoaded runs after Data is set";

  // Never reloaded: not by a second user, a second injection or a direct call.
  resources.Write("Settings/LevelLookData.json", R"({ "Theme": "desert" })");
  // The file on disk now says "desert", so a reload would show up as a changed Theme or as a
  // second OnLoaded call.
  auto second = injector.Get<LevelLook>();
  injector.Inject(*second);
  second->Prepare();
  EXPECT_EQ(second.get(), first.get());
  EXPECT_EQ(second->Data->Theme, "forest");
  EXPECT_EQ(first->loadedCalls, 1);
  EXPECT_EQ(log.Records().size(), 0u);
}

TEST(InspectorSettingsTest, MissingOrUnreadableAssetIsLoggedAndLeavesTheHolderEmpty) {
  struct Case {
    const char* name;
    const char* content;  // null: no file
  };
  // The brackets are balanced, which makes this well-formed JSON that can be refused only for its
  // depth. The string has to outlive the loop, because its case keeps just a pointer to the text.
  const std::string tooDeep = R"({ "Theme": )" + std::string(70000, '[') + std::string(70000, ']') + "}";
  for (const Case& c : {Case{"missing", nullptr}, Case{"not JSON", "{ \"Theme\": "}, Case{"not an object", "[1, 2]"},
                        Case{"nested too deeply", tooDeep.c_str()}}) {
    // Folder, log and injector are made anew for each case, so the single expected record belongs
    // to that case alone.
    test::TempResources resources;
    if (c.content) resources.Write("Settings/LevelLookData.json", c.content);
    LogCapture log;
    Injector injector;
    injector.Bind<Resources>().ToValue(resources.Get());
    injector.Bind<LevelLook>().ToSingle();
    auto settings = injector.Get<LevelLook>();

    EXPECT_FALSE(settings->Data) << c.name;
    EXPECT_EQ(settings->loadedCalls, 0) << c.name;
    ASSERT_EQ(log.Records().size(), 1u) << c.name;
    EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Records()[0].message.rfind("Error while loading settings from path Settings/LevelLookData", 0), 0u)
        << c.name << ": " << log.Records()[0].message;
    // A missing file gives exactly this message, while the other cases are held only to the prefix
    // and may add a reason after it.
    if (!c.content) {
      EXPECT_EQ(log.Records()[0].message, "Error while loading settings from path Settings/LevelLookData");
    }
  }
}

// Load is called directly here, without a container, and still returns true. "seven" does not fit
// the integer Rows, which keeps its default 0. Spacing is absent from the asset, and the count of
// one error shows that an absent key is not logged as an error.
TEST(InspectorSettingsTest, BadValuesAreLoggedAndTheRestOfTheAssetIsKept) {
  test::TempResources resources;
  resources.Write("Settings/LevelLookData.json", R"({ "Theme": "snow", "Rows": "seven" })");
  LogCapture log;
  LevelLook settings;
  EXPECT_TRUE(settings.Load(resources.Get()));
  ASSERT_TRUE(settings.Data);
  EXPECT_EQ(settings.Data->Theme, "snow");
  EXPECT_EQ(settings.Data->Rows, 0);
  EXPECT_EQ(settings.loadedCalls, 1);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Rows"));
}

TEST(InspectorSettingsTest, AuthoredApplicationAssetsReadCleanly) {
  LogCapture log;
  const Resources packaged(MG_RESOURCES_DIR);
  AppSettings app;
  EXPECT_TRUE(app.Load(packaged));
  PlatformSettings platform;
  EXPECT_TRUE(platform.Load(packaged));
  EXPECT_EQ(log.Records().size(), 0u);

  ASSERT_TRUE(app.Data);
  EXPECT_NE(app.Data->SupportEmail.find('@'), std::string::npos);
  EXPECT_EQ(AppSettings::Path(), "Settings/AppSettingsData");
  ASSERT_TRUE(platform.Data);
  EXPECT_EQ(platform.Data->StoreHost.rfind("https://", 0), 0u);
  // A path joined to StoreHost has to bring its own leading slash.
  EXPECT_NE(platform.Data->StoreHost.back(), '/');
}

}  // namespace
}  // namespace mg::test
