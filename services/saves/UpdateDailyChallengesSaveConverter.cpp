#include "services/saves/UpdateDailyChallengesSaveConverter.h"

#include <utility>

namespace mg {

void UpdateDailyChallengesSaveConverter::ConvertInternal(Json& document) const {
  auto found = document.find("DailyChallenge");
  if (found == document.end()) return;
  Json old = *found;
  Json updated = Json::object();
  updated["Days"] = Json::array();
  if (old.is_object() && old.contains("Completed")) updated["Completed"] = old["Completed"];
  if (old.is_object()) {
    old.erase("Completed");
    if (old.contains("CurrentChallengeData")) updated["Days"].push_back(old);
  }
  *found = std::move(updated);
}

}  // namespace mg
