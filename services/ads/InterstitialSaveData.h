#pragma once
// The per-placement kit's save member "Interstitial". Never registered: a save that carries
// it is read past, nothing writes it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Field.h"
#include "platform/time/IClock.h"
#include "services/saves/ComponentSave.h"

namespace mg {

struct InterstitialItemSaveData {
  UtcTime ShowTime{};
  static auto Describe() { return Fields(Field("ShowTime", &InterstitialItemSaveData::ShowTime)); }
};

struct InterstitialSaveData : IComponentSave {
  static constexpr std::string_view SaveName = "Interstitial";
  bool IsInterstitialDisable = false;
  std::map<std::string, std::vector<InterstitialItemSaveData>> PlacementForItems;
  static auto Describe() {
    return Fields(Field("IsInterstitialDisable", &InterstitialSaveData::IsInterstitialDisable),
                  Field("PlacementForItems", &InterstitialSaveData::PlacementForItems));
  }
};

}  // namespace mg
