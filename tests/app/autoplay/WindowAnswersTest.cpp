// Each window the simple player answers has a layout with the button its row names, so a
// renamed command cannot leave a run waiting on a window for ever.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/autoplay/WindowAnswers.h"

namespace mg::test {
namespace {

bool HasButtonBinding(const nlohmann::json& node, const std::string& command) {
  for (const auto& component : node.value("components", nlohmann::json::array()))
    if (component.value("type", "") == "ButtonBinding" && component["fields"].value("command", "") == command)
      return true;
  for (const auto& child : node.value("children", nlohmann::json::array()))
    if (HasButtonBinding(child, command)) return true;
  return false;
}

TEST(WindowAnswers, EveryPressedButtonIsInItsWindowsLayout) {
  ASSERT_FALSE(WindowAnswers().empty());
  for (const WindowAnswer& answer : WindowAnswers()) {
    const std::string window(answer.window);
    EXPECT_EQ(FindWindowAnswer(window), &answer) << "one row per window type";
    std::ifstream file(std::string(MG_RESOURCES_DIR) + "/UI/" + window + ".json");
    ASSERT_TRUE(file) << window << " has no layout";
    const nlohmann::json layout = nlohmann::json::parse(file);
    if (answer.runOver) continue;
    EXPECT_TRUE(HasButtonBinding(layout, std::string(answer.press))) << window << " has no button " << answer.press;
  }
  EXPECT_EQ(FindWindowAnswer("NoSuchWindow"), nullptr);
}

}  // namespace
}  // namespace mg::test
