/*
 * Follows a defender record from construction through configuration to snapshot JSON and back.
 * Type, level and lock flag come from the constructor, while damage, shots and price stay 0 until
 * SetConfigModel supplies a row. The snapshot writes both groups, but reading restores only type,
 * level, lock and start position, so a restored record needs its row set again. Damaged records
 * are either repaired or refused, with one logged error each.
 */
#include "board/defenders/DefenderModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace mg::test {
namespace {

using Type = DefenderModel::DefenderType;

TEST(DefenderModel, StartsWithNoSlotAndNoConfiguration) {
  const DefenderModel m(Type::Triple, 4, true);
  EXPECT_EQ(m.Type, Type::Triple);
  EXPECT_EQ(m.Level, 4);
  EXPECT_TRUE(m.Locked);
  EXPECT_EQ(m.StartPosition, -1);
  EXPECT_FALSE(m.DoOverride());
  EXPECT_EQ(m.Damage(), 0);
  EXPECT_EQ(m.ShotsCount(), 0);
  EXPECT_EQ(m.Price(), 0);
}

TEST(DefenderModel, ConfigurationAndMultipliersSaturate) {
  DefenderModel m(Type::Simple, 1, true);
  // The row reads damage, shots, prefab, price. Doubling the damage of 2^62 gives 2^63, one past
  // INT64_MAX, and doubling the price gives 3000000000, past INT32_MAX, so both must stop at the
  // limit instead of wrapping to a negative number.
  m.SetConfigModel({INT64_MAX / 2 + 1, 3, 9, 1500000000});
  EXPECT_TRUE(m.DoOverride());
  m.SetDamageMultiplier(2);
  m.SetPriceMultiplier(2);
  EXPECT_EQ(m.Damage(), INT64_MAX);
  EXPECT_EQ(m.Price(), INT32_MAX);
  EXPECT_EQ(m.ShotsCount(), 3);
  m.SetForceUnlock();
  EXPECT_FALSE(m.Locked);
}

TEST(DefenderModel, SnapshotWritesEveryMemberAndReadsOnlyWhatItKeeps) {
  DefenderModel m(Type::Cumulative, 6, false);
  m.StartPosition = 13;
  m.SetConfigModel({32, 2, 6, 3});
  const nlohmann::json j = m.ToSnapshotJson();
  // The exact count catches a member added to the snapshot without a check below.
  EXPECT_EQ(j.size(), 8u);
  EXPECT_EQ(j.at("Type"), "Cumulative");
  EXPECT_EQ(j.at("Level"), 6);
  EXPECT_EQ(j.at("Locked"), false);
  EXPECT_EQ(j.at("StartPosition"), 13);
  EXPECT_EQ(j.at("DoOverride"), true);
  EXPECT_EQ(j.at("Damage"), 32);
  EXPECT_EQ(j.at("ShotsCount"), 2);
  EXPECT_EQ(j.at("Price"), 3);

  const std::optional<DefenderModel> back = DefenderModel::FromSnapshotJson(j);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->Type, Type::Cumulative);
  EXPECT_EQ(back->Level, 6);
  EXPECT_EQ(back->StartPosition, 13);
  // The JSON says DoOverride is true and Damage is 32, yet neither comes back.
  EXPECT_FALSE(back->DoOverride());
  EXPECT_EQ(back->Damage(), 0);
  EXPECT_EQ(back->ShotsCount(), 0);
  EXPECT_EQ(back->Price(), 0);
}

TEST(DefenderModel, SnapshotMembersReadByNameInAnyOrder) {
  // DoOverride, Damage and ShotsCount are left out here, so a reader must not insist on them.
  const auto m = DefenderModel::FromSnapshotJson(
      nlohmann::json::parse(R"({"Price": 9, "StartPosition": 2, "Type": "Explode", "Locked": true, "Level": 3})"));
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->Type, Type::Explode);
  EXPECT_EQ(m->Level, 3);
  EXPECT_TRUE(m->Locked);
  EXPECT_EQ(m->StartPosition, 2);
}

TEST(DefenderModel, BadSnapshotRecordsAreClampedOrRefused) {
  {
    LogCapture log;
    // Level 0 is raised to 1 with an error, whereas the absent Locked and StartPosition add no
    // error of their own.
    const auto m = DefenderModel::FromSnapshotJson(nlohmann::json::parse(R"({"Type": "Simple", "Level": 0})"));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->Level, 1);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  }
  // Without a known type and a level that fits an int there is nothing to clamp to, so the whole
  // record is refused; 99999999999 is a number but exceeds 2147483647.
  const char* refused[] = {R"({"Type": "Laser", "Level": 2})", R"({"Type": 1, "Level": 2})", R"({"Level": 2})",
                           R"({"Type": "Simple", "Level": "two"})", R"({"Type": "Simple", "Level": 99999999999})",
                           R"([])"};
  for (const char* text : refused) {
    LogCapture log;
    EXPECT_FALSE(DefenderModel::FromSnapshotJson(nlohmann::json::parse(text)).has_value()) << text;
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << text;
  }
}

}  // namespace
}  // namespace mg::test
