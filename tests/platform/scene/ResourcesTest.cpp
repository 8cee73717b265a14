/*
 * Checks lookup of resource files by path relative to a root folder, with or without extension.
 * The fixture writes a small folder tree into the temporary directory and removes it after each
 * test. The tests cover which file a name finds, which paths are refused, and how a scene manager
 * hands out the Resources object it was given.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ResourceFolder : public ::testing::Test {
 protected:
  ResourceFolder() {
    std::filesystem::create_directories(folder_ / "Configs");
    std::filesystem::create_directories(folder_ / "Sounds");
    Write("Lockit.csv", "key,en\n");
    Write("Settings.json", R"({"volume": 3})");
    Write("Settings.txt", "shadowed by the json");
    Write("Configs/shop.json", "{}");
    Write("Configs/banner_Global.json", "{}");
    Write("Sounds/click.sound", "sine 440");
    Write("Broken.json", "{");
    // Lies beside the folder, as a real target for the paths below that climb out of it.
    std::ofstream(folder_.parent_path() / "mg-outside.txt") << "secret";
  }
  ~ResourceFolder() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::remove(folder_.parent_path() / "mg-outside.txt");
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // reads it. It creates no folders; those must exist already.
  void Write(const char* name, const char* text) { std::ofstream(folder_ / name) << text; }

  // Must stay declared before resources, which is built from it. The process id keeps test
  // processes running side by side in separate folders.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("mg-resources-" + std::to_string(::getpid()));
  Resources resources{folder_};
};

TEST_F(ResourceFolder, PathsWithoutExtensionFindTheirFile) {
  EXPECT_EQ(resources.LoadText("Lockit"), "key,en\n");
  EXPECT_EQ(resources.LoadText("Settings"), R"({"volume": 3})");  // .json before .txt
  EXPECT_EQ(resources.LoadText("Sounds/click"), "sine 440");      // any other extension
  EXPECT_EQ(resources.LoadText("Lockit.csv"), "key,en\n");
  EXPECT_EQ(resources.LoadJson("Settings")["volume"], 3);
  EXPECT_TRUE(resources.Exists("Configs/shop"));
  EXPECT_FALSE(resources.Exists("Configs/none"));
  // Names come without extension and in sorted order, though shop was written first.
  EXPECT_THAT(resources.List("Configs/"), ElementsAre("Configs/banner_Global", "Configs/shop"));
  EXPECT_TRUE(resources.List("Nowhere").empty());
}

TEST_F(ResourceFolder, MissingMalformedAndOutsidePathsAreErrors) {
  try {
    resources.LoadText("UI/StartGameWindow");
    // Without this line, a LoadText that does not throw would let the test pass.
    ADD_FAILURE() << "no exception";
  } catch (const ResourceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("'UI/StartGameWindow' not found"));
  }
  EXPECT_THROW(resources.LoadJson("Broken"), ResourceError);
  EXPECT_FALSE(resources.TryLoadText("Missing").has_value());
  // For the two climbing paths the file exists as mg-outside.txt, so it is the path itself that
  // must be refused, not a missing file.
  for (const char* unsafe : {"../mg-outside", "Configs/../../mg-outside", "/etc/passwd", "", "Configs\\shop"}) {
    SCOPED_TRACE(unsafe);
    EXPECT_FALSE(resources.Exists(unsafe));
    EXPECT_THROW(resources.LoadText(unsafe), ResourceError);
  }
  EXPECT_TRUE(resources.List("../").empty());
}

TEST_F(ResourceFolder, EachObjectReadsItsOwnFolderAndScenesServeTheirHostsOne) {
  const Resources packaged(MG_RESOURCES_DIR);
  EXPECT_EQ(resources.Root(), folder_);
  EXPECT_TRUE(packaged.Exists("Settings/FieldSettingsData"));
  EXPECT_FALSE(resources.Exists("Settings/FieldSettingsData")) << "nothing is shared between two folders";
  EXPECT_EQ(resources.LoadText("Lockit"), "key,en\n");

  SceneManager manager;
  try {
    Resources::Of(manager);
    ADD_FAILURE() << "no exception";
  } catch (const ResourceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("no resources folder"));
  }
  manager.ProvideService(resources);
  // Comparing addresses shows that the manager serves the given object and not a copy, so the
  // object has to outlive its use there.
  EXPECT_EQ(&Resources::Of(manager), &resources);
}

}  // namespace
}  // namespace mg::test
