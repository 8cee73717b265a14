#include "services/saves/DropTownsSaveConverter.h"

namespace mg {

void DropTownsSaveConverter::ConvertInternal(Json& document) const {
  auto mines = document.find("Mines");
  if (mines != document.end() && mines->is_object()) {
    auto list = mines->find("Mines");
    if (list != mines->end() && list->is_array() && !list->empty() && (*list)[0].is_object()) (*list)[0]["Index"] = 1;
    (*mines)["CurrentMineId"] = 1;
  }
  document.erase("Towns");
  auto wallet = document.find("Wallet");
  if (wallet != document.end() && wallet->is_object()) {
    auto accounts = wallet->find("accounts");
    if (accounts != wallet->end() && accounts->is_array() && accounts->size() > 1 && (*accounts)[1].is_object())
      (*accounts)[1]["amount"] = 150;
  }
  document["ConversionCompensation"] = Json{{"gems", 50}, {"message", "saveCompensationTowns"}};
}

}  // namespace mg
