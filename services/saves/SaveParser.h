#pragma once
// The save model to and from its JSON document: "header" first, then one member per
// record under its save name.
#include <memory>

#include "platform/reflect/Json.h"
#include "services/saves/ISaveParser.h"
#include "services/saves/SaveModel.h"
#include "services/saves/SaveRecordTypes.h"

namespace mg {

class SaveParser final : public ISaveParser {
 public:
  SaveParser() = default;
  /// Uses another table of record types than the process-wide one (tests).
  explicit SaveParser(const SaveRecordTypes& types) : types_(&types) {}

  Json ToJson(const SaveModel& model) const override;
  std::shared_ptr<SaveModel> FromJson(const Json& document, SaveTime now) const override;

  /// The header member as written.
  static Json HeaderToJson(const SerializationHeader& header);
  /// A header member; SaveFormatError when the date or the version is malformed.
  static SerializationHeader HeaderFromJson(const Json& header);
  /// The version of a header value: a number or a string of decimal digits; nullopt otherwise.
  static std::optional<int> ReadVersion(const Json& version);

 private:
  const SaveRecordTypes& Types() const { return types_ ? *types_ : SaveRecordTypes::Global(); }
  const SaveRecordTypes* types_ = nullptr;
};

}  // namespace mg
