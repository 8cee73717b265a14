#pragma once
#include "platform/reflect/Json.h"
#include "services/saves/IncrementalSaveConverter.h"

namespace mg {

/// 5 to 6: resets the first mine, drops the towns, sets the second account to 150 and announces
/// a compensation.
class DropTownsSaveConverter final : public IncrementalSaveConverter {
 public:
  bool CanConvertFromVersion(int version) const override { return version == 5; }
  int GoalVersion() const override { return 6; }

 protected:
  void ConvertInternal(Json& document) const override;
};

}  // namespace mg
