#pragma once
// The field snapshot inside a save record: its own stored form (board/field), read and
// written through the save's JSON codecs.
#include "board/field/SerializedGameField.h"
#include "platform/reflect/JsonCodec.h"

namespace mg {

template <>
struct JsonCodec<SerializedGameField> {
  /// A stored form that is not an object is an error for this value.
  static bool Read(const Json& json, SerializedGameField& out, ReadContext& context);
  static Json Write(const SerializedGameField& value, WriteContext& context);
};

}  // namespace mg
