#pragma once
// Brings the document of an older save to the current version, one step at a time,
// before it is parsed. Each step applies at most once, in order.
#include <memory>
#include <vector>

#include "platform/reflect/Json.h"
#include "services/saves/ISaveConverter.h"
#include "services/saves/IncrementalSaveConverter.h"

namespace mg {

class SaveConverter final : public ISaveConverter {
 public:
  SaveConverter();
  void ConvertToLatest(Json& document) const override;

 private:
  std::vector<std::unique_ptr<IncrementalSaveConverter>> steps_;
};

}  // namespace mg
