#include "services/saves/SaveFromNewVersionConverter.h"

#include <utility>

#include "services/saves/SaveDocument.h"

namespace mg {

void SaveFromNewVersionConverter::ConvertInternal(Json& document) const {
  Json header = document[SaveHeaderKey];
  document = Json::object();
  document[SaveHeaderKey] = std::move(header);
}

}  // namespace mg
