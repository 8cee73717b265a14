/*
 * Checks the table that turns a defender's level into damage, shots, prefab and price. Rows come
 * from JSON or are set directly, PostProcess orders them by damage times shots, and GetLevelRow
 * then treats level 1 as the weakest row. Bad input must not leave a run without usable rows: a
 * refused table keeps the old one, and an empty table still yields a fallback row.
 */
#include "board/defenders/DefenderViewConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

// Fills the rows directly, bypassing the JSON checks, and then calls PostProcess, the step that
// sorts them. The initialisers read damage, shots, prefab, price.
DefenderViewConfig WithRows(std::vector<SingleDefenderModel> rows) {
  DefenderViewConfig config;
  config.Damage.Defenders = std::move(rows);
  config.PostProcess();
  return config;
}

TEST(DefenderViewConfig, RowsAreOrderedByDamageTimesShots) {
  // The strengths are 10 × 3 = 30 and 20 × 1 = 20, so the row with the smaller damage per shot
  // ends up as level 2.
  const DefenderViewConfig config = WithRows({{10, 3, 1, 1}, {20, 1, 2, 1}});
  EXPECT_EQ(config.GetLevelRow(1), (SingleDefenderModel{20, 1, 2, 1}));
  EXPECT_EQ(config.GetLevelRow(2), (SingleDefenderModel{10, 3, 1, 1}));
}

TEST(DefenderViewConfig, EqualStrengthKeepsTheConfiguredOrder) {
  // Three rows have strength 6 and one has 1. The weak one moves to the front and the others keep
  // their order, which takes a stable sort.
  const DefenderViewConfig config = WithRows({{6, 1, 1, 1}, {2, 3, 2, 1}, {3, 2, 3, 1}, {1, 1, 4, 1}});
  EXPECT_EQ(config.GetLevelRow(1).Prefab, 4);
  EXPECT_EQ(config.GetLevelRow(2).Prefab, 1);
  EXPECT_EQ(config.GetLevelRow(3).Prefab, 2);
  EXPECT_EQ(config.GetLevelRow(4).Prefab, 3);
}

TEST(DefenderViewConfig, HugeProductsSortWithoutOverflow) {
  // Cut to 64 bits, INT64_MAX × 2 would turn into -2 and sort below 5, making the strongest row
  // level 1.
  const DefenderViewConfig config = WithRows({{INT64_MAX, 2, 1, 1}, {INT64_MAX / 2, 3, 2, 1}, {5, 1, 3, 1}});
  EXPECT_EQ(config.GetLevelRow(1).Prefab, 3);
  EXPECT_EQ(config.GetLevelRow(2).Prefab, 2);  // 1.5 × the 64-bit maximum
  EXPECT_EQ(config.GetLevelRow(3).Prefab, 1);  // 2 × the 64-bit maximum
}

TEST(DefenderViewConfig, LevelLookupClampsToTheTable) {
  const DefenderViewConfig config = WithRows({{1, 1, 1, 1}, {2, 1, 2, 1}, {4, 1, 3, 1}, {8, 1, 4, 2}, {16, 1, 5, 2}});
  struct Case {
    int level;
    int prefab;
    // A level beyond the last row is normal and quietly gets that row; a level below 1 is a
    // caller's mistake, so it gets the first row and one error.
    int errors;
  } cases[] = {{1, 1, 0}, {3, 3, 0}, {5, 5, 0}, {7, 5, 0}, {1000000, 5, 0}, {0, 1, 1}, {-4, 1, 1}};
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(config.GetLevelRow(c.level).Prefab, c.prefab) << c.level;
    EXPECT_EQ(log.CountAt(LogLevel::Error), c.errors) << c.level;
  }
}

TEST(DefenderViewConfig, NoRowsGivesAPlayableFallbackAndAnError) {
  DefenderViewConfig config;
  LogCapture log;
  // The table is empty and the result is a reference, so the fallback row must outlive the call.
  const SingleDefenderModel& row = config.GetLevelRow(3);
  EXPECT_GE(row.Price, 1);
  EXPECT_GE(row.Shots, 1);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

TEST(DefenderViewConfig, ReadsBothKeys) {
  DefenderViewConfig config;
  EXPECT_TRUE(config.SetFromJson("defender_view_config", R"({"ShowDamage": true})"));
  EXPECT_TRUE(config.Data.ShowDamage);
  // The damage does not fit 32 bits, and the unknown member "Extra" must not get the row refused.
  EXPECT_TRUE(config.SetFromJson("defenders_damage",
                                 R"({"Defenders": [{"Damage": 9000000000, "Shots": 2, "Prefab": 7, "Price": 3, "Extra": 1}]})"));
  ASSERT_EQ(config.Damage.Defenders.size(), 1u);
  EXPECT_EQ(config.Damage.Defenders[0], (SingleDefenderModel{9000000000, 2, 7, 3}));
}

TEST(DefenderViewConfig, RowsThatWouldBreakARunAreRefusedAndTheOldRowsKept) {
  DefenderViewConfig config;
  // A good row goes in first, so each refusal below has something to preserve.
  ASSERT_TRUE(config.SetFromJson("defenders_damage", R"({"Defenders": [{"Damage": 1, "Shots": 1, "Prefab": 1, "Price": 1}]})"));
  // One bad value refuses the whole table. The two large numbers are valid JSON but do not fit
  // their fields: 1e12 is too big for a 32-bit price, and 18446744073709551615 is above INT64_MAX.
  const char* refused[] = {
      R"({"Defenders": []})",
      R"({})",
      R"({"Defenders": [{"Damage": 1, "Shots": 1, "Prefab": 1, "Price": 0}]})",
      R"({"Defenders": [{"Damage": 1, "Shots": 0, "Prefab": 1, "Price": 1}]})",
      R"({"Defenders": [{"Damage": -5, "Shots": 1, "Prefab": 1, "Price": 1}]})",
      R"({"Defenders": [{"Damage": 1, "Shots": 1, "Prefab": 1, "Price": 1e12}]})",
      R"({"Defenders": [{"Damage": 18446744073709551615, "Shots": 1, "Prefab": 1, "Price": 1}]})",
      R"({"Defenders": [{"Damage": "lots", "Shots": 1, "Prefab": 1, "Price": 1}]})",
      R"([1, 2])",
      R"({"Defenders": [)",
  };
  for (const char* text : refused) {
    LogCapture log;
    EXPECT_FALSE(config.SetFromJson("defenders_damage", text)) << text;
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << text;
    ASSERT_EQ(config.Damage.Defenders.size(), 1u);
  }
}

TEST(DefenderViewConfig, PackagedDefaultsAreAPlayableDoublingTable) {
  LogCapture log;
  const DefenderViewConfig config = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  const auto& rows = config.Damage.Defenders;
  ASSERT_GE(rows.size(), 12u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_GE(rows[i].Price, 1);
    EXPECT_GE(rows[i].Shots, 1);
    if (i > 0) {
      // Equal strength fails too, since a merge to the next level would then gain nothing; equal
      // prices are allowed.
      EXPECT_GT(rows[i].Damage * rows[i].Shots, rows[i - 1].Damage * rows[i - 1].Shots);
      EXPECT_GE(rows[i].Price, rows[i - 1].Price) << "key prices never fall with the level";
    }
  }
}

}  // namespace
}  // namespace mg::test
