#include "services/saves/BuildingIdsConverter.h"

#include "services/saves/SaveRecordTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>


#include <string>

namespace mg {

namespace {
std::optional<std::string> BuildingId(const std::string& town, const std::string& building) {
  if (town.size() != 1 || town[0] < '1' || town[0] > '6') return std::nullopt;
  const bool lateTown = town[0] >= '4';
  static const std::array<std::pair<const char*, const char*>, 5> early = {
      {{"House", "01"}, {"Monument", "02"}, {"Lumbermill", "03"}, {"Marketplace", "04"}, {"Transport", "05"}}};
  for (auto [name, number] : early) {
    std::string wanted = name;
    if (lateTown && wanted == "Lumbermill") wanted = "Forge";
    if (building == wanted) return "building." + town + number;
  }
  return std::nullopt;
}

std::string AsText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  return value.dump();
}
}  // namespace

void BuildingIdsConverter::ConvertInternal(Json& document) const {
  auto towns = document.find("Towns");
  if (towns == document.end() || !towns->is_object()) return;
  auto list = towns->find("Towns");
  if (list == towns->end() || !list->is_array()) return;
  for (Json& town : *list) {
    const std::string index = town.is_object() && town.contains("Index") ? AsText(town["Index"]) : std::string();
    if (!town.is_object() || !town.contains("Buildings") || !town["Buildings"].is_array()) continue;
    for (Json& building : town["Buildings"]) {
      const std::string old = building.is_object() && building.contains("Id") ? AsText(building["Id"]) : std::string();
      auto id = BuildingId(index, old);
      if (!id) throw SaveFormatError("No building id for town \"" + index + "\" and building \"" + old + "\"");
      building["Id"] = *id;
    }
  }
}

}  // namespace mg
