/*
 * Checks the layout geometry and the settings that supply it. The position tests build a layout in
 * code and compare its centres with values worked out by hand: enemy rows run up from z = 1,
 * defence rows run down from the negative gap, and columns are centred on x = 0. The settings
 * tests cover lookup by name, the packaged asset, and how bad or partial JSON is handled.
 */
#include "board/field/FieldModel.h"

#include <gtest/gtest.h>

#include "board/field/FieldSettings.h"
#include "board/field/FieldSettingsData.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

FieldModel Layout(int w, int d, int e, glm::vec2 space, float g) {
  FieldModel m;
  m.name = "L";
  m.width = w;
  m.defenseRows = d;
  m.enemiesRows = e;
  m.space = space;
  m.defenceEnemySpace = g;
  m.spawnVerticalSize = 2;
  return m;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(FieldModel, PositionsOfAGaplessSevenBySevenLayout) {
  const FieldModel m = Layout(7, 3, 7, {0, 0}, 1);
  const PositionGrid enemies = m.GetEnemyCellPositions();
  const PositionGrid slots = m.GetDefenderCellPositions();
  ASSERT_EQ(enemies.size(), 7u);
  ASSERT_EQ(enemies[0].size(), 7u);
  ASSERT_EQ(slots[0].size(), 3u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(enemies[std::size_t(i)][0].x, float(i - 3));
    EXPECT_FLOAT_EQ(slots[std::size_t(i)][2].x, float(i - 3));
  }
  // Row 0 is the slot row farthest from the enemies. The last row sits at minus the gap, -1, and
  // row 0 lies two pitches behind it: -(1 + 2 * 1) = -3.
  ExpectNear(slots[0][0], {-3, 0, -3});
  ExpectNear(slots[0][1], {-3, 0, -2});
  ExpectNear(slots[0][2], {-3, 0, -1});
  ExpectNear(enemies[0][0], {-3, 0, 1});
  ExpectNear(enemies[6][6], {3, 0, 7});
  ExpectNear(m.GetDangerZonePositions()[4], {1, 0, 0});
  ExpectNear(m.GetDefenderSpawnPosition(), {0, 0, -4.6f});
  const FieldCorners c = m.GetFieldCorners();
  ExpectNear(c.top, {0, 0, 7.5f});
  // The bottom adds the spawn size 2, the gap 1 and 2.5 rows of pitch 1, giving -5.5.
  ExpectNear(c.bottom, {0, 0, -(2 + 1 + 2.5f)});
  ExpectNear(c.left, {-3.5f, 0, -3.5f});
  ExpectNear(c.right, {3.5f, 0, -3.5f});
}

// Unequal gaps catch a column pitch used where the row pitch belongs.
TEST(FieldModel, PositionsWithUnequalGapsUseEachAxisPitch) {
  // A cell is 1 wide, so the pitches are 1.2 across and 1.1 along z: column 0 is at -3 * 1.2 =
  // -3.6 and enemy row 6 at 1 + 6 * 1.1 = 7.6.
  const FieldModel m = Layout(7, 2, 7, {0.2f, 0.1f}, 0.8f);
  const PositionGrid enemies = m.GetEnemyCellPositions();
  const PositionGrid slots = m.GetDefenderCellPositions();
  ExpectNear(enemies[0][0], {-3.6f, 0, 1});
  ExpectNear(enemies[6][6], {3.6f, 0, 1 + 6 * 1.1f});
  ExpectNear(slots[1][1], {-2.4f, 0, -0.8f});
  ExpectNear(slots[1][0], {-2.4f, 0, -1.9f});
  ExpectNear(m.GetDangerZonePositions()[3], {0, 0, 0.1f});
  ExpectNear(m.GetDefenderSpawnPosition(), {0, 0, -1.9f - 1.6f});
  const FieldCorners c = m.GetFieldCorners();
  ExpectNear(c.top, {0, 0, 7.5f * 1.1f});
  ExpectNear(c.left, {-4.2f, 0, -(0.8f + 1.5f * 1.1f)});
}

TEST(FieldModel, MoreDefenceRowsThanEnemyRowsStillPlaceEverySlot) {
  // Five slot rows against two enemy rows would overrun a slot grid sized by the enemy rows.
  const FieldModel m = Layout(3, 5, 2, {0, 0}, 1);
  const PositionGrid slots = m.GetDefenderCellPositions();
  ASSERT_EQ(slots.size(), 3u);
  ASSERT_EQ(slots[2].size(), 5u);
  ExpectNear(slots[2][4], {1, 0, -1});
  ExpectNear(slots[2][0], {1, 0, -5});
}

TEST(FieldSettingsData, GetFieldByNameFallsBackToTheFirstLayoutWithAWarning) {
  FieldSettingsData data;
  data.data = {Layout(7, 3, 7, {0, 0}, 1), Layout(7, 2, 7, {0, 0}, 1)};
  data.data[0].name = "Default";
  data.data[1].name = "Compact";

  struct Case {
    const char* name;
    const char* expected;
    // Names are matched whole and by exact case, so a lower-case name, a prefix and a trailing
    // space all fall back.
    bool warns;
  } cases[] = {{"Compact", "Compact", false}, {"Default", "Default", false}, {"compact", "Default", true},
               {"Comp", "Default", true},     {"", "Default", true},          {"Compact ", "Default", true}};
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(data.GetFieldByName(c.name).name, c.expected) << c.name;
    EXPECT_EQ(log.Contains(std::string("There are no field with name: ") + c.name), c.warns) << c.name;
    EXPECT_EQ(log.CountAt(LogLevel::Warning), c.warns ? 1 : 0);
  }
}

TEST(FieldSettings, PackagedAssetHoldsTheSevenBySevenDefault) {
  FieldSettings settings;
  LogCapture log;
  ASSERT_TRUE(settings.Load(Resources(MG_RESOURCES_DIR)));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  const FieldModel& m = settings.Data.data.front();
  EXPECT_EQ(m.width, 7);
  EXPECT_EQ(m.enemiesRows, 7);
  EXPECT_GE(m.defenseRows, 2);
  EXPECT_LE(m.defenseRows, 3);
  EXPECT_FLOAT_EQ(m.space.x, m.space.y);
  EXPECT_EQ(settings.Data.animationParameters.dangerZoneIndex, 2);
  for (const FieldModel& layout : settings.Data.data) {
    EXPECT_EQ(layout.width, 7) << layout.name;
    EXPECT_EQ(layout.enemiesRows, 7) << layout.name;
  }
}

TEST(FieldSettings, RefusedAssetsKeepTheBuiltInLayout) {
  // These texts break different rules in turn: valid JSON, at least one layout, a positive width,
  // side margins that leave room (0.6 + 0.5 is more than 1), and a numeric width.
  const char* texts[] = {
      "not json",
      R"({"data": []})",
      R"({"data": [{"name": "A", "width": 0}]})",
      R"({"data": [{"name": "A", "cameraMargin": {"left": 0.6, "right": 0.5}}]})",
      R"({"data": [{"name": "A", "width": "seven"}]})",
  };
  for (const char* text : texts) {
    EXPECT_THROW(FieldSettingsData::FromJson(text), std::exception) << text;
  }
  FieldSettings settings;
  LogCapture log;
  // Load turns the failure into false and one logged error instead of throwing, and the built-in
  // data stays in place.
  EXPECT_FALSE(settings.Load(Resources("/nonexistent/folder")));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_EQ(settings.GetFieldByName("Default").width, 7);
}

TEST(FieldSettingsData, ReadsTimingsAndMissingMembersKeepTheirDefaults) {
  const FieldSettingsData data = FieldSettingsData::FromJson(
      R"({"animationParameters": {"moveDuration": 0.4, "mergeScaleAnimation": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
          "data": [{"name": "X", "width": 5}]})");
  EXPECT_FLOAT_EQ(data.animationParameters.MoveDuration(), 0.4f);
  // The JSON above leaves this delay and the zone index out, so the values here are the defaults.
  EXPECT_FLOAT_EQ(data.animationParameters.LineMovementDelay(), 0.3f);
  EXPECT_EQ(data.animationParameters.DangerZoneIndex(), 2);
  EXPECT_NEAR(data.animationParameters.mergeScaleAnimation.Evaluate(0.5f), 0.5f, 1e-5f);
  EXPECT_EQ(data.data[0].width, 5);
  EXPECT_EQ(data.data[0].enemiesRows, 7);
}

}  // namespace
}  // namespace mg::test
