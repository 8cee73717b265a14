/*
 * Pins down the stored JSON form of a board snapshot in both directions: what a new snapshot
 * writes, that a filled one survives a trip through text, and how damaged input is read. ToJson
 * may leave a counter out and FromJson then falls back to a new snapshot's value, so a left-out
 * value need not come back as it was. A broken entry costs only itself, while an array as the root
 * is refused with an exception.
 */
#include "board/field/SerializedGameField.h"

#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace mg::test {
namespace {

TEST(SerializedGameField, ANewSnapshotWritesItsListsAndLeavesOutTheZeroCounters) {
  const nlohmann::json j = SerializedGameField{}.ToJson();
  // TurnNumber and PlacedDefs are written even at 0; at() throws when a member is absent, so these
  // lines check presence as well as value.
  EXPECT_EQ(j.at("TurnNumber"), 0);
  EXPECT_EQ(j.at("PlacedDefs"), 0);
  EXPECT_EQ(j.at("StartSpawnLevel"), 1);
  for (const char* absent : {"CollectKeys", "AlreadyCollectedKeys", "RewindsMadeAd", "RewindsMadeStars"}) {
    EXPECT_FALSE(j.contains(absent)) << absent;
  }
  for (const char* list : {"Defs", "Keys", "Atts", "Bosses", "MegaBosses", "Stars"}) {
    ASSERT_TRUE(j.contains(list)) << list;
    EXPECT_TRUE(j.at(list).is_array() && j.at(list).empty()) << list;
  }
}

TEST(SerializedGameField, ASnapshotComesBackAsItWasStored) {
  SerializedGameField field;
  field.PlacedDefs = 37;
  field.StartSpawnLevel = 3;
  field.AlreadyCollectedKeys = 2;
  DefenderModel defender(DefenderModel::DefenderType::Triple, 6, false);
  defender.StartPosition = 11;
  field.Defs = {defender};
  field.Keys = {{4, 3}};
  // The second block's hp of 9000000000 is past the 32-bit range, so a narrower type on the way
  // would change it.
  field.Atts = {{0, 1, 12, 5}, {6, 6, 9000000000LL, 8999999999LL}};
  field.Bosses = {{3, 5, 900, 400}};
  field.MegaBosses = {{2, 6, 45000, 45000}};
  field.Stars = {{5, 0}};
  const nlohmann::json stored = field.ToJson();
  EXPECT_EQ(stored.at("Atts").at(1).at("StartHp"), 9000000000LL);
  EXPECT_EQ(stored.at("Defs").at(0).at("Type"), "Triple");

  // Going through dump and parse tests the text itself, not just the JSON tree in memory.
  const SerializedGameField back = SerializedGameField::FromJson(nlohmann::json::parse(stored.dump()));
  EXPECT_EQ(back.PlacedDefs, 37);
  EXPECT_EQ(back.StartSpawnLevel, 3);
  EXPECT_EQ(back.AlreadyCollectedKeys, 2);
  ASSERT_EQ(back.Defs.size(), 1u);
  EXPECT_EQ(back.Defs[0].Type, DefenderModel::DefenderType::Triple);
  EXPECT_EQ(back.Defs[0].Level, 6);
  EXPECT_EQ(back.Defs[0].StartPosition, 11);
  EXPECT_EQ(back.Keys, field.Keys);
  EXPECT_EQ(back.Atts, field.Atts);
  EXPECT_EQ(back.Bosses, field.Bosses);
  EXPECT_EQ(back.MegaBosses, field.MegaBosses);
  EXPECT_EQ(back.Stars, field.Stars);
}

TEST(SerializedGameField, MissingMembersKeepANewSnapshotsValuesAndBadEntriesAreSkipped) {
  LogCapture log;
  // A start level of 0 is stored as nothing and reads back as a new run's 1.
  SerializedGameField zero;
  zero.StartSpawnLevel = 0;
  EXPECT_FALSE(zero.ToJson().contains("StartSpawnLevel"));
  EXPECT_EQ(SerializedGameField::FromJson(zero.ToJson()).StartSpawnLevel, 1);

  // Of the four Atts only the first is whole: the second lacks X, the third is no object, the
  // fourth has a fractional X. Keys is an object where a list belongs and reads as empty, which
  // makes at least four errors.
  const nlohmann::json j = nlohmann::json::parse(R"({
    "PlacedDefs": 4,
    "Atts": [ {"X": 1, "Y": 2, "StartHp": 5, "Hp": 3}, {"Y": 2}, "nonsense", {"X": 1.5, "Y": 0} ],
    "Keys": {"X": 1},
    "Stars": [ {"X": 2, "Y": 0} ]
  })");
  const SerializedGameField read = SerializedGameField::FromJson(j);
  EXPECT_EQ(read.PlacedDefs, 4);
  EXPECT_EQ(read.StartSpawnLevel, 1);
  EXPECT_EQ(read.Atts, (std::vector<SerializedGameField::SerializedAtt>{{1, 2, 5, 3}}));
  EXPECT_TRUE(read.Keys.empty());
  EXPECT_TRUE(read.Bosses.empty());
  EXPECT_EQ(read.Stars.size(), 1u);
  EXPECT_GE(log.CountAt(LogLevel::Error), 4);
  EXPECT_THROW(SerializedGameField::FromJson(nlohmann::json::array()), std::invalid_argument);
}

}  // namespace
}  // namespace mg::test
