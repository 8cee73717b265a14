#pragma once
// Brings the document of an older save to the current version, one step at a time,
// before it is parsed. Each step applies at most once, in order.
#include "platform/reflect/Json.h"

namespace mg {

class ISaveConverter {
 public:
  virtual ~ISaveConverter() = default;
  /// Converts the document in place; a failing step throws and the save counts as unreadable.
  virtual void ConvertToLatest(Json& document) const = 0;
};

}  // namespace mg
