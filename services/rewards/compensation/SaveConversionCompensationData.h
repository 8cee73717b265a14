#pragma once
// The save member "ConversionCompensation": gems owed to a player whose old save was
// converted, with the text key that explains why. Written into old saves by their converter.
#include <string>
#include <string_view>

#include "platform/reflect/Field.h"
#include "services/saves/ComponentSave.h"

namespace mg {

struct SaveConversionCompensationData : IComponentSave {
  static constexpr std::string_view SaveName = "ConversionCompensation";
  /// A localisation key.
  std::string Message;
  int Gems = 0;
  static auto Describe() {
    return Fields(Field("Message", &SaveConversionCompensationData::Message),
                  Field("Gems", &SaveConversionCompensationData::Gems));
  }
};

}  // namespace mg
