/*
 * Converts a board snapshot to and from JSON, tolerating damage on the way in. Each reader writes
 * into a freshly built value and leaves a member alone when its entry is absent, null or of the
 * wrong type, so the struct's initial values serve as the defaults. A bad entry costs itself and
 * not its list, and a bad list comes back empty; a root that is not an object is refused with an
 * exception.
 */
#include "board/field/SerializedGameField.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace mg {
namespace {

using FieldJson = nlohmann::json;

// Returns true when `out` was written. Absent and null are passed over silently, while any other
// value that is not an integer is logged; 5.0 counts as such, since the JSON library stores it as
// a float.
template <typename T>
bool ReadNumber(const nlohmann::json& j, const char* key, T& out) {
  auto found = j.find(key);
  if (found == j.end() || found->is_null()) return false;
  if (!found->is_number_integer()) {
    LogErrorF("SerializedGameField: \"{}\" is not a whole number", key);
    return false;
  }
  out = found->get<T>();
  return true;
}

// One entry of a block list; false (logged) when it is not an object with whole-number cells.
bool ReadCell(const nlohmann::json& entry, const char* list, int& x, int& y) {
  // X may already be written when Y fails, so callers must drop the cell on false.
  if (!entry.is_object() || !ReadNumber(entry, "X", x) || !ReadNumber(entry, "Y", y)) {
    LogErrorF("SerializedGameField: an entry of \"{}\" without its cell is skipped", list);
    return false;
  }
  return true;
}

// The result points into `j` and is valid only while `j` lives unchanged; null stands for no
// usable list.
const nlohmann::json* List(const nlohmann::json& j, const char* key) {
  auto found = j.find(key);
  if (found == j.end() || found->is_null()) return nullptr;
  if (!found->is_array()) {
    LogErrorF("SerializedGameField: \"{}\" is not a list", key);
    return nullptr;
  }
  return &*found;
}

// Only the cell is required: an entry without hit points is kept with 0 for them.
std::vector<SerializedGameField::SerializedAtt> ReadAtts(const nlohmann::json& j, const char* key) {
  std::vector<SerializedGameField::SerializedAtt> result;
  const nlohmann::json* list = List(j, key);
  if (list == nullptr) return result;
  for (const nlohmann::json& entry : *list) {
    SerializedGameField::SerializedAtt att;
    if (!ReadCell(entry, key, att.X, att.Y)) continue;
    ReadNumber(entry, "StartHp", att.StartHp);
    ReadNumber(entry, "Hp", att.Hp);
    result.push_back(att);
  }
  return result;
}

// T needs whole-number X and Y members; keys and stars share this reader.
template <typename T>
std::vector<T> ReadCells(const nlohmann::json& j, const char* key) {
  std::vector<T> result;
  const nlohmann::json* list = List(j, key);
  if (list == nullptr) return result;
  for (const nlohmann::json& entry : *list) {
    T cell;
    if (ReadCell(entry, key, cell.X, cell.Y)) result.push_back(cell);
  }
  return result;
}

FieldJson AttsJson(const std::vector<SerializedGameField::SerializedAtt>& atts) {
  // Created as an array explicitly, so that no blocks are stored as [] and not as null.
  FieldJson list = FieldJson::array();
  for (const auto& att : atts) {
    FieldJson entry;
    entry["X"] = att.X;
    entry["Y"] = att.Y;
    entry["StartHp"] = att.StartHp;
    entry["Hp"] = att.Hp;
    list.push_back(std::move(entry));
  }
  return list;
}

template <typename T>
FieldJson CellsJson(const std::vector<T>& cells) {
  FieldJson list = FieldJson::array();
  for (const T& cell : cells) {
    FieldJson entry;
    entry["X"] = cell.X;
    entry["Y"] = cell.Y;
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace

nlohmann::json SerializedGameField::ToJson() const {
  FieldJson j = FieldJson::object();
  j["TurnNumber"] = TurnNumber;
  j["PlacedDefs"] = PlacedDefs;
  // Only counters are left out at 0. Every other member is written whatever its value, so a new
  // counter that starts at something other than 0 must not be skipped this way if its 0 has to
  // survive a reload.
  if (StartSpawnLevel != 0) j["StartSpawnLevel"] = StartSpawnLevel;
  if (CollectKeys != 0) j["CollectKeys"] = CollectKeys;
  if (AlreadyCollectedKeys != 0) j["AlreadyCollectedKeys"] = AlreadyCollectedKeys;
  if (RewindsMadeAd != 0) j["RewindsMadeAd"] = RewindsMadeAd;
  if (RewindsMadeStars != 0) j["RewindsMadeStars"] = RewindsMadeStars;
  FieldJson defs = FieldJson::array();
  for (const DefenderModel& model : Defs) defs.push_back(model.ToSnapshotJson());
  j["Defs"] = std::move(defs);
  j["Keys"] = CellsJson(Keys);
  j["Atts"] = AttsJson(Atts);
  j["Bosses"] = AttsJson(Bosses);
  j["MegaBosses"] = AttsJson(MegaBosses);
  j["Stars"] = CellsJson(Stars);
  return j;
}

SerializedGameField SerializedGameField::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) throw std::invalid_argument("SerializedGameField: the stored field is not an object");
  SerializedGameField field;
  ReadNumber(j, "TurnNumber", field.TurnNumber);
  ReadNumber(j, "PlacedDefs", field.PlacedDefs);
  ReadNumber(j, "StartSpawnLevel", field.StartSpawnLevel);
  ReadNumber(j, "CollectKeys", field.CollectKeys);
  ReadNumber(j, "AlreadyCollectedKeys", field.AlreadyCollectedKeys);
  ReadNumber(j, "RewindsMadeAd", field.RewindsMadeAd);
  ReadNumber(j, "RewindsMadeStars", field.RewindsMadeStars);
  if (const nlohmann::json* defs = List(j, "Defs")) {
    for (const nlohmann::json& entry : *defs) {
      // An entry that yields no model is dropped, and the defenders after it are still read.
      if (std::optional<DefenderModel> model = DefenderModel::FromSnapshotJson(entry)) field.Defs.push_back(*model);
    }
  }
  // The list names here must match those in ToJson, as a misspelt one reads as an absent list and
  // gives no error.
  field.Keys = ReadCells<SerializedKey>(j, "Keys");
  field.Atts = ReadAtts(j, "Atts");
  field.Bosses = ReadAtts(j, "Bosses");
  field.MegaBosses = ReadAtts(j, "MegaBosses");
  field.Stars = ReadCells<SerializedStar>(j, "Stars");
  return field;
}

}  // namespace mg
