/*
 * Turns the record of a finished level into a readable text and into the name and key-value pairs
 * of a player action event. The event copies what it needs as strings in its constructor, so later
 * changes to the record or the target defender don't reach it. EventName depends on the kind
 * alone.
 */
#include "modes/stages/LevelCompleteData.h"

#include <fmt/format.h>

namespace mg {

std::string AnalyticName(DefenderModel::DefenderType type) {
  switch (type) {
    case DefenderModel::DefenderType::Simple: return "Blue";
    case DefenderModel::DefenderType::Cumulative: return "Purple";
    default: return std::string(DefenderTypeName(type));
  }
}

namespace {
// A kind absent from the map counts as 0; find is used because operator[] would insert an entry
// and can't be called on a const map.
int Count(const std::map<DefenderModel::DefenderType, int>& map, DefenderModel::DefenderType type) {
  auto found = map.find(type);
  return found == map.end() ? 0 : found->second;
}
}  // namespace

std::string LevelCompleteData::ToString() const {
  using T = DefenderModel::DefenderType;
  std::string text;
  text += fmt::format("Level : {}\n", Level);
  text += fmt::format("MaxLevel : {}\n", MaxLevel);
  text += fmt::format("Attempt : {}\n", Attempt);
  text += fmt::format("Wave : {}\n", Wave);
  text += fmt::format("DamageDealed : {}\n", DamageDealed);
  text += fmt::format("TotalHP : {}\n", TotalHP);
  text += fmt::format("Score : {}\n", Score);
  // Printed with two decimals: 7 of 9 blocks destroyed gives 0.78.
  text += fmt::format("Progress : {:.2f}\n", Progress());
  text += fmt::format("EnemiesCome : {}\n", EnemiesCome);
  // Counts plain merges; those made by placing a defender are kept in placeAndMergeEvents and get
  // their own line at the end.
  text += fmt::format("Merged : {}\n", mergingEvents.size());
  text += fmt::format("Moved : {}\n", moveEvents.size());
  text += fmt::format("Swaped : {}\n", swapEvents.size());
  text += fmt::format("Placed : {}\n", placeEvents.size());
  text += fmt::format("DefenderCountInfo simple : {}\n", Count(DefenderCountInfo, T::Simple));
  text += fmt::format("DefenderCountInfo cumulative : {}\n", Count(DefenderCountInfo, T::Cumulative));
  text += fmt::format("DefenderMaxLevelInfo simple : {}\n", Count(DefenderMaxLevelInfo, T::Simple));
  text += fmt::format("DefenderMaxLevelInfo cumulative : {}\n", Count(DefenderMaxLevelInfo, T::Cumulative));
  text += fmt::format("PlacedAndMerged : {}", placeAndMergeEvents.size());
  return text;
}

PlayerActionAnalyticsEvent::PlayerActionAnalyticsEvent(Kind kind, const DefenderModel* target,
                                                       const LevelCompleteData& data)
    : kind_(kind) {
  using T = DefenderModel::DefenderType;
  // Without a target the type is empty and the level is "0", so the constructor never dereferences
  // null.
  const std::string type = target ? AnalyticName(target->Type) : "";
  const std::string level = target ? std::to_string(target->Level) : "0";
  values_["level"] = std::to_string(data.Level);
  values_["step"] = std::to_string(data.Wave);
  // Moves and swaps leave out the score and the two defender counts; the other four kinds carry
  // them.
  const bool withCounts = kind == Kind::Merge || kind == Kind::PlacementAndMerge || kind == Kind::Placement ||
                          kind == Kind::Revive;
  if (withCounts) {
    values_["score"] = std::to_string(data.Score);
    values_["defendersBlue"] = std::to_string(Count(data.DefenderCountInfo, T::Simple));
    values_["defendersPurple"] = std::to_string(Count(data.DefenderCountInfo, T::Cumulative));
  }
  // The defender's level goes under "levelMerge" for the two merging kinds but under
  // "defenderLevel" for placing, moving and swapping. A revive uses neither and sends counts from
  // the record instead.
  switch (kind) {
    case Kind::Merge:
    case Kind::PlacementAndMerge:
      values_["defenderType"] = type;
      values_["levelMerge"] = level;
      break;
    case Kind::Placement:
    case Kind::Move:
    case Kind::Swap:
      values_["defenderType"] = type;
      values_["defenderLevel"] = level;
      break;
    case Kind::Revive:
      values_["moves"] = std::to_string(data.moveEvents.size());
      values_["swap"] = std::to_string(data.swapEvents.size());
      values_["enemiesCome"] = std::to_string(data.EnemiesCome);
      break;
  }
}

std::string PlayerActionAnalyticsEvent::EventName() const {
  switch (kind_) {
    case Kind::Merge: return "DefendersMerge";
    case Kind::PlacementAndMerge: return "DefendersPlacementAndMerge";
    case Kind::Placement: return "DefendersPlacement";
    case Kind::Move: return "DefendersMove";
    case Kind::Swap: return "DefendersSwap";
    case Kind::Revive: return "Revive";
  }
  // Reached just for a value outside the enum, since each named kind returns above.
  return {};
}

}  // namespace mg
