// The window's way of drawing: what the settings ask for wins; left to the machine, a GPU
// render node means the accelerated renderer and anything else (no folder, only a primary
// node, a look-alike name) means software.
#include "platform/sdl/WindowDrawingChoice.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

struct DeviceFolder {
  std::filesystem::path path;
  explicit DeviceFolder(const std::vector<std::string>& names) {
    path = std::filesystem::temp_directory_path() /
           ("mg-dri-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    for (const std::string& name : names) std::ofstream(path / name).put('\n');
  }
  ~DeviceFolder() { std::filesystem::remove_all(path); }
};

TEST(WindowDrawingChoice, ARenderNodeDecidesOnlyWhenTheSettingsLeaveItToTheMachine) {
  struct Case {
    const char* what;
    std::vector<std::string> devices;
    bool node;
  };
  const Case cases[] = {
      {"a card with its render node", {"card0", "renderD128"}, true},
      {"a render node alone", {"renderD129"}, true},
      {"a primary node only (no rendering without a master)", {"card0"}, false},
      {"an empty folder", {}, false},
      {"a name that only starts like one", {"renderD", "render"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeviceFolder folder(c.devices);
    const std::string dir = folder.path.string();
    EXPECT_EQ(HasGpuRenderNode(dir), c.node);
    EXPECT_EQ(ChooseWindowDrawing(WindowDrawing::Automatic, dir),
              c.node ? WindowDrawing::Accelerated : WindowDrawing::Software);
    // Asked for, either way wins over the machine.
    EXPECT_EQ(ChooseWindowDrawing(WindowDrawing::Accelerated, dir), WindowDrawing::Accelerated);
    EXPECT_EQ(ChooseWindowDrawing(WindowDrawing::Software, dir), WindowDrawing::Software);
  }
  EXPECT_FALSE(HasGpuRenderNode("/no/such/device/folder"));
  EXPECT_EQ(ChooseWindowDrawing(WindowDrawing::Automatic, "/no/such/device/folder"), WindowDrawing::Software);
}

}  // namespace
}  // namespace mg::test
