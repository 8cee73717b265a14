#include "services/saves/SaveConverter.h"

#include "services/saves/BuildingIdsConverter.h"
#include "services/saves/DropOlderSavesConverter.h"
#include "services/saves/DropTownsSaveConverter.h"
#include "services/saves/SaveModel.h"
#include "services/saves/UpdateDailyChallengesSaveConverter.h"

namespace mg {

SaveConverter::SaveConverter() {
  steps_.push_back(std::make_unique<DropOlderSavesConverter>(Serialization::MinimumVersion));
  steps_.push_back(std::make_unique<DropTownsSaveConverter>());
  steps_.push_back(std::make_unique<BuildingIdsConverter>());
  steps_.push_back(std::make_unique<UpdateDailyChallengesSaveConverter>());
}

void SaveConverter::ConvertToLatest(Json& document) const {
  for (const auto& step : steps_)
    if (step->CanConvert(document)) step->Convert(document);
}

}  // namespace mg
