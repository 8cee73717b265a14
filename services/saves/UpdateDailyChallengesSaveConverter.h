#pragma once
#include "platform/reflect/Json.h"
#include "services/saves/IncrementalSaveConverter.h"

namespace mg {

/// 7 to 8: the single-day daily-challenge record becomes a list of days.
class UpdateDailyChallengesSaveConverter final : public IncrementalSaveConverter {
 public:
  bool CanConvertFromVersion(int version) const override { return version == 7; }
  int GoalVersion() const override { return 8; }

 protected:
  void ConvertInternal(Json& document) const override;
};

}  // namespace mg
