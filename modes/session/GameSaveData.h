#pragma once
// The game session's save member "Game": the ads the player has watched since the first start.
#include <string_view>

#include "platform/reflect/Field.h"
#include "services/saves/ComponentSave.h"

namespace mg {

struct GameSaveData : IComponentSave {
  static constexpr std::string_view SaveName = "Game";
  /// Rewarded ads watched to the end.
  int AdsWatched = 0;
  /// Interstitials watched or closed.
  int InterstitialAdsWatched = 0;

  static auto Describe() {
    return Fields(Field("AdsWatched", &GameSaveData::AdsWatched),
                  Field("InterstitialAdsWatched", &GameSaveData::InterstitialAdsWatched));
  }
};

}  // namespace mg
