#pragma once
// The save model to and from its JSON document: "header" first, then one member per
// record under its save name.
#include <memory>

#include "platform/reflect/Json.h"
#include "services/saves/SaveModel.h"
#include "services/saves/SaveRecordTypes.h"

namespace mg {

class ISaveParser {
 public:
  virtual ~ISaveParser() = default;
  /// The document of a model. std::logic_error for a record whose type has no save name.
  virtual Json ToJson(const SaveModel& model) const = 0;
  /// The model of a document; `now` stands in for a missing header's time. SaveFormatError for a
  /// duplicate header, a known member that is not its record, or a malformed header.
  virtual std::shared_ptr<SaveModel> FromJson(const Json& document, SaveTime now) const = 0;
};

}  // namespace mg
