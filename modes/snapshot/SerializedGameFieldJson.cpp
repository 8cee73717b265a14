/*
 * Connects the save's codec to the snapshot's own FromJson and ToJson, converting explicitly
 * between the two JSON types.
 */
#include "modes/snapshot/SerializedGameFieldJson.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace mg {

bool JsonCodec<SerializedGameField>::Read(const Json& json, SerializedGameField& out, ReadContext& context) {
  // On this failure out keeps what it held before.
  if (!json.is_object()) {
    context.Error("the field snapshot is not an object");
    return false;
  }
  out = SerializedGameField::FromJson(nlohmann::json(json));
  return true;
}

Json JsonCodec<SerializedGameField>::Write(const SerializedGameField& value, WriteContext&) {
  return Json(value.ToJson());
}

}  // namespace mg
