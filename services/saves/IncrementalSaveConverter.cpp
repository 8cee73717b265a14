#include "services/saves/IncrementalSaveConverter.h"

#include <string>

#include "services/saves/SaveDocument.h"
#include "services/saves/SaveParser.h"

namespace mg {

bool IncrementalSaveConverter::CanConvert(const Json& document) const {
  if (!document.is_object()) return false;
  auto header = document.find(SaveHeaderKey);
  if (header == document.end() || !header->is_object()) return false;
  auto version = header->find("serializationVersion");
  if (version == header->end()) return false;
  auto value = SaveParser::ReadVersion(*version);
  if (!value) throw SaveFormatError("The save header's version is malformed: " + version->dump());
  return CanConvertFromVersion(*value);
}

void IncrementalSaveConverter::Convert(Json& document) const {
  document[SaveHeaderKey]["serializationVersion"] = std::to_string(GoalVersion());
  ConvertInternal(document);
}

}  // namespace mg
