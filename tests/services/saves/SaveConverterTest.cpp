/*
 * Runs SaveConverter over small hand-written documents and compares the whole result, so an
 * unwanted change to a neighbouring member fails too. The table holds documents that are
 * converted, dropped or left alone; the second test holds those that must throw. ConvertToLatest
 * works in place, so each table case is copied before it is converted.
 */
#include <gtest/gtest.h>

#include "services/saves/SaveConverter.h"
#include "services/saves/SaveRecordTypes.h"

namespace mg::test {
namespace {

// The version is Json rather than int so that a case can give it as a number or as text.
Json WithVersion(Json version, Json members = Json::object()) {
  Json document = {{"header", {{"serializationVersion", version}}}};
  for (auto it = members.begin(); it != members.end(); ++it) document[it.key()] = it.value();
  return document;
}

TEST(SaveConverter, VersionStepsTable) {
  // Version 7 keeps the day's fields directly in DailyChallenge; conversion moves them into a
  // one-entry Days array and leaves Completed beside it.
  const Json day = {{"CurrentChallengeData", {{"Goal", 1}}}, {"GoalProgress", 3}};
  Json v7day = day;
  v7day["Completed"] = Json::array({{{"DayIndex", 4}}});
  // Converted documents carry the version as the text "8". In the version 5 case only the second
  // account changes, from 2 to 150, and a compensation of 50 gems is added.
  const struct {
    const char* name;
    Json input;
    Json expected;
  } cases[] = {
      {"v4 is dropped", WithVersion(4, {{"Wallet", Json::object()}}), Json::object()},
      {"v5 of this game", WithVersion(5, {{"Wallet", {{"accounts", Json::array({{{"amount", 1}}, {{"amount", 2}}})}}}}),
       WithVersion("8", {{"Wallet", {{"accounts", Json::array({{{"amount", 1}}, {{"amount", 150}}})}}},
                         {"ConversionCompensation", {{"gems", 50}, {"message", "saveCompensationTowns"}}}})},
      {"v6 as text, towns renamed",
       WithVersion("6", {{"Towns", {{"Towns", Json::array({{{"Index", 5}, {"Buildings", Json::array({{{"Id", "Forge"}}})}}})}}}}),
       WithVersion("8", {{"Towns", {{"Towns", Json::array({{{"Index", 5}, {"Buildings", Json::array({{{"Id", "building.503"}}})}}})}}}})},
      {"v7 with a day in progress", WithVersion(7, {{"DailyChallenge", v7day}}),
       WithVersion("8", {{"DailyChallenge", {{"Days", Json::array({day})}, {"Completed", Json::array({{{"DayIndex", 4}}})}}}})},
      {"v7 without a day", WithVersion(7, {{"DailyChallenge", {{"Completed", Json::array()}}}}),
       WithVersion("8", {{"DailyChallenge", {{"Days", Json::array()}, {"Completed", Json::array()}}}})},
      {"v9 unchanged", WithVersion(9, {{"Future", 1}}), WithVersion(9, {{"Future", 1}})},
      {"no header", Json{{"Wallet", Json::object()}}, Json{{"Wallet", Json::object()}}},
  };
  // One converter serves all cases, so nothing may carry over from one document to the next.
  SaveConverter converter;
  for (const auto& c : cases) {
    Json document = c.input;
    converter.ConvertToLatest(document);
    EXPECT_EQ(document, c.expected) << c.name << ": " << document.dump();
  }
}

TEST(SaveConverter, FailingStepsThrow) {
  SaveConverter converter;
  // Unlike Forge in the table, Castle has no new id to be renamed to. Text as a version works only
  // when it is a number: "6" converts, "seven" throws.
  Json unknownBuilding = WithVersion(6, {{"Towns", {{"Towns", Json::array({{{"Index", 1}, {"Buildings", Json::array({{{"Id", "Castle"}}})}}})}}}});
  EXPECT_THROW(converter.ConvertToLatest(unknownBuilding), SaveFormatError);
  Json badVersion = WithVersion("seven");
  EXPECT_THROW(converter.ConvertToLatest(badVersion), SaveFormatError);
}

}  // namespace
}  // namespace mg::test
