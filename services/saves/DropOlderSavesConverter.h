#pragma once
#include "platform/reflect/Json.h"
#include "services/saves/IncrementalSaveConverter.h"

namespace mg {

/// Below the minimum version: drops every member, the header too (the player starts afresh).
class DropOlderSavesConverter final : public IncrementalSaveConverter {
 public:
  explicit DropOlderSavesConverter(int minimumVersion) : minimumVersion_(minimumVersion) {}
  bool CanConvertFromVersion(int version) const override { return version < minimumVersion_; }
  int GoalVersion() const override { return minimumVersion_; }

 protected:
  void ConvertInternal(Json& document) const override;

 private:
  int minimumVersion_;
};

}  // namespace mg
