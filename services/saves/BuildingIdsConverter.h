#pragma once
#include "platform/reflect/Json.h"
#include "services/saves/IncrementalSaveConverter.h"

namespace mg {

/// 6 to 7: building names become ids ("building.503"); an unknown town or building fails.
class BuildingIdsConverter final : public IncrementalSaveConverter {
 public:
  bool CanConvertFromVersion(int version) const override { return version == 6; }
  int GoalVersion() const override { return 7; }

 protected:
  void ConvertInternal(Json& document) const override;
};

}  // namespace mg
