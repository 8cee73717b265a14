#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ResourceFolder : public ::testing::Test {
 protected:
  ResourceFolder() {
    previous_ = Resources::Root();
    folder_ = std::filesystem::temp_directory_path() / ("mg-resources-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "Configs");
    std::filesystem::create_directories(folder_ / "Sounds");
    Write("Lockit.csv", "key,en\n");
    Write("Settings.json", R"({"volume": 3})");
    Write("Settings.txt", "shadowed by the json");
    Write("Configs/shop.json", "{}");
    Write("Configs/banner_Global.json", "{}");
    Write("Sounds/click.sound", "sine 440");
    Write("Broken.json", "{");
    std::ofstream(folder_.parent_path() / "mg-outside.txt") << "secret";
    Resources::SetRoot(folder_);
  }
  ~ResourceFolder() override {
    Resources::SetRoot(previous_);
    std::filesystem::remove_all(folder_);
    std::filesystem::remove(folder_.parent_path() / "mg-outside.txt");
  }
  void Write(const char* name, const char* text) { std::ofstream(folder_ / name) << text; }

  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

TEST_F(ResourceFolder, PathsWithoutExtensionFindTheirFile) {
  EXPECT_EQ(Resources::LoadText("Lockit"), "key,en\n");
  EXPECT_EQ(Resources::LoadText("Settings"), R"({"volume": 3})");  // .json before .txt
  EXPECT_EQ(Resources::LoadText("Sounds/click"), "sine 440");      // any other extension
  EXPECT_EQ(Resources::LoadText("Lockit.csv"), "key,en\n");
  EXPECT_EQ(Resources::LoadJson("Settings")["volume"], 3);
  EXPECT_TRUE(Resources::Exists("Configs/shop"));
  EXPECT_FALSE(Resources::Exists("Configs/none"));
  EXPECT_THAT(Resources::List("Configs/"), ElementsAre("Configs/banner_Global", "Configs/shop"));
  EXPECT_TRUE(Resources::List("Nowhere").empty());
}

TEST_F(ResourceFolder, MissingMalformedAndOutsidePathsAreErrors) {
  try {
    Resources::LoadText("UI/StartGameWindow");
    ADD_FAILURE() << "no exception";
  } catch (const ResourceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("'UI/StartGameWindow' not found"));
  }
  EXPECT_THROW(Resources::LoadJson("Broken"), ResourceError);
  EXPECT_FALSE(Resources::TryLoadText("Missing").has_value());
  for (const char* unsafe : {"../mg-outside", "Configs/../../mg-outside", "/etc/passwd", "", "Configs\\shop"}) {
    SCOPED_TRACE(unsafe);
    EXPECT_FALSE(Resources::Exists(unsafe));
    EXPECT_THROW(Resources::LoadText(unsafe), ResourceError);
  }
  EXPECT_TRUE(Resources::List("../").empty());
}

}  // namespace
}  // namespace mg::test
