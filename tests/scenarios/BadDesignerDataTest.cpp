// A board built from broken designer data: a block template missing, a colour table too
// short for its hit-point ranges, a gun with no shots. Each is refused where it is read,
// with a logged error, and the packaged default serves; the turn plays through.
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "TurnBoard.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

using Type = DefenderModel::DefenderType;

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  // A missing or malformed file makes parse throw, so the fixture fails at once instead of running
  // on data that was never broken.
  return nlohmann::json::parse(in);
}
// The temporary stream closes at the end of the statement, so the file is complete before anything
// reads it.
void WriteJson(const std::filesystem::path& path, const nlohmann::json& json) { std::ofstream(path) << json.dump(1); }

// The game's designer data copied aside and broken three ways; the copy serves as the
// resources while it lives.
class BrokenResources {
 public:
  BrokenResources() : previous_(Resources::Root()) {
    // The process id keeps test processes running side by side out of each other's copy; a
    // leftover folder with the same name is cleared first.
    root_ = std::filesystem::temp_directory_path() / ("mg-bad-designer-data-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::copy(previous_, root_, std::filesystem::copy_options::recursive);
    std::filesystem::remove(root_ / "Blocks" / "Key.json");

    nlohmann::json colors = ReadJson(root_ / "Settings" / "ColorSettingsData.json");
    colors["BlockColors"] = nlohmann::json::array({"#2E9E8F", "#3A9E4B", "#6C9626"});
    WriteJson(root_ / "Settings" / "ColorSettingsData.json", colors);

    const std::filesystem::path simple = root_ / "Defenders" / "Simple" / "Defender_1.json";
    nlohmann::json defender = ReadJson(simple);
    // The gun's component sits two levels down, under Body and then Gun; the other parts and
    // components stay as packaged.
    for (nlohmann::json& child : defender["children"]) {
      if (child["name"] != "Body") continue;
      for (nlohmann::json& part : child["children"]) {
        if (part["name"] != "Gun") continue;
        for (nlohmann::json& component : part["components"]) {
          if (component["type"] == "SimpleGunView") component["fields"]["shotsCount"] = 0;
        }
      }
    }
    WriteJson(simple, defender);
    // The switch comes last: if a copy or an edit above throws, the resources root has not been
    // changed.
    Resources::SetRoot(root_);
  }
  std::string SettingsDir() const { return (root_ / "Settings").string(); }
  ~BrokenResources() {
    Resources::SetRoot(previous_);
    // The overload taking an error code does not throw on a file system error, which matters
    // inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path root_;
};

class BadDesignerData : public ::testing::TestWithParam<int> {
 protected:
  // Member order matters. The log must capture before the board loads, and the broken copy must be
  // the root by then. Destruction runs in reverse, so the board goes before the root is restored.
  LogCapture log;
  BrokenResources resources;
  TurnBoard level{GetParam(), resources.SettingsDir()};
};

TEST_P(BadDesignerData, IsRefusedAtLoadWithAnErrorAndTheTurnPlaysOnTheDefaults) {
  EXPECT_EQ(log.Count("nothing at Blocks/Key"), 1) << "the missing template is told once, at load";
  EXPECT_EQ(log.Count("the packaged colours are used"), 1) << "the short colour table is refused at load";
  EXPECT_FALSE(level.factory.HasTemplate(EnemyFactory::KEY_PREFAB_PATH));

  level.Defender(Type::Simple, 2, 4, -1);
  level.Key({2, 1});
  level.Block({2, 3}, 5000);
  level.MegaBoss({4, 4}, 90);
  level.Load();
  EXPECT_EQ(log.Count("fires 0 shots a turn: it is given 1"), 1) << "the template's gun without shots is refused";
  EXPECT_GE(level.DefenderOn(2).guns.front()->ShotsCount(), 1);
  // One error for each broken piece: the key template, the colour table and the gun.
  EXPECT_EQ(log.CountAt(LogLevel::Error), 3) << "nothing else went wrong";
  BlockView& plain = level.At({2, 3});
  BlockView& boss = level.At({4, 4});
  level.Fire();
  ASSERT_TRUE(level.RunUntilMoveEnd()) << "the turn ends";
  EXPECT_EQ(level.score.keys, 1) << "the stand-in key block still frees its key";
  // The key block stands in the same column at row 1, and the full 5000 shows that no damage
  // reached the block behind it.
  EXPECT_EQ(plain.Hp(), 5000);
  EXPECT_EQ(plain.CellPosition, glm::ivec2(2, 2));
  // Both blocks came down one row: from 3 to 2 for the plain one, from 4 to 3 for the boss.
  EXPECT_EQ(boss.CellPosition, glm::ivec2(4, 3));
  EXPECT_EQ(level.events.back(), "end true false");
}

// The same turn runs at 30 and 60 updates a second, so the outcome may not depend on the step
// length; the rate becomes the test name's suffix.
INSTANTIATE_TEST_SUITE_P(UpdatesPerSecond, BadDesignerData, ::testing::Values(30, 60),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace mg::test
