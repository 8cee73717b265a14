#pragma once
// The ad disabler's save member "Ads".
#include <string_view>

#include "platform/reflect/Field.h"
#include "services/saves/ComponentSave.h"

namespace mg {

struct AdDisableSaveData : IComponentSave {
  static constexpr std::string_view SaveName = "Ads";
  /// Ads were removed (by the ad-removal purchase or an offer).
  bool ShouldDisable = false;
  /// Sessions counted so far.
  int SessionCounter = 0;

  static auto Describe() {
    return Fields(Field("ShouldDisable", &AdDisableSaveData::ShouldDisable),
                  Field("SessionCounter", &AdDisableSaveData::SessionCounter));
  }
};

}  // namespace mg
