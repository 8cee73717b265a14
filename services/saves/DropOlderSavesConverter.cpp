#include "services/saves/DropOlderSavesConverter.h"

namespace mg {

void DropOlderSavesConverter::ConvertInternal(Json& document) const { document = Json::object(); }

}  // namespace mg
