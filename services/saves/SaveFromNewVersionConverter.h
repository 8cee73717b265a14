#pragma once
#include "platform/reflect/Json.h"
#include "services/saves/IncrementalSaveConverter.h"

namespace mg {

/// Not in the chain: for versions above `current`, keeps only the header.
class SaveFromNewVersionConverter final : public IncrementalSaveConverter {
 public:
  explicit SaveFromNewVersionConverter(int current) : current_(current) {}
  bool CanConvertFromVersion(int version) const override { return version > current_; }
  int GoalVersion() const override { return current_ + 1; }

 protected:
  void ConvertInternal(Json& document) const override;

 private:
  int current_;
};

}  // namespace mg
