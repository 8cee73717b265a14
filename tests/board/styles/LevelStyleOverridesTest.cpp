/*
 * Tests the configurable style order: loading the packaged one, mapping an index to an ID, and
 * accepting or refusing JSON. A refused text leaves the previous order in force and logs one
 * error.
 */
#include "board/styles/LevelStyleOverrides.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

TEST(LevelStyleOverrides, ThePackagedOrderLoadsCleanly) {
  LogCapture log;
  const LevelStyleOverrides overrides = LevelStyleOverrides::LoadDefaults(Resources(MG_RESOURCES_DIR));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  EXPECT_GE(overrides.Order.IDs.size(), 2u);
}

TEST(LevelStyleOverrides, StyleIdsCycleThroughTheOrder) {
  LevelStyleOverrides overrides;
  ASSERT_TRUE(overrides.SetFromJson("style_order", R"({"IDs": ["b", "a"]})"));
  // The order has two ids, so 5 modulo 2 picks entry 1, and the largest int, being odd, does too.
  // A plain remainder of -1 would be a negative position, so negative indexes get the first id
  // instead.
  struct Case {
    int index;
    const char* id;
  } cases[] = {{0, "b"}, {1, "a"}, {2, "b"}, {5, "a"}, {-1, "b"}, {2147483647, "a"}};
  for (const Case& c : cases) {
    const std::string* id = overrides.StyleIdAt(c.index);
    ASSERT_NE(id, nullptr) << c.index;
    EXPECT_EQ(*id, c.id) << c.index;
  }
  EXPECT_EQ(LevelStyleOverrides().StyleIdAt(0), nullptr) << "no order configured";
}

TEST(LevelStyleOverrides, AnOrderWithoutIdsIsRefusedAndTheHeldOneKept) {
  LevelStyleOverrides overrides;
  ASSERT_TRUE(overrides.SetFromJson("style_order", R"({"IDs": ["meadow"]})"));
  // In turn: an empty list, no list, an empty id, a string for the list, a number among the ids,
  // an array at the top level, and malformed JSON.
  const char* refused[] = {R"({"IDs": []})", R"({})", R"({"IDs": ["a", ""]})", R"({"IDs": "meadow"})",
                           R"({"IDs": ["a", 2]})", R"(["a"])", "{"};
  for (const char* text : refused) {
    // A new capture per text starts the count afresh, so each refusal must log exactly one error
    // of its own.
    LogCapture log;
    EXPECT_FALSE(overrides.SetFromJson("style_order", text)) << text;
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << text;
    EXPECT_EQ(overrides.Order.IDs, std::vector<std::string>{"meadow"}) << text;
  }
  LogCapture log;
  // The JSON is acceptable here; it is the key that is not recognised.
  EXPECT_FALSE(overrides.SetFromJson("styles", R"({"IDs": ["x"]})"));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

}  // namespace
}  // namespace mg::test
