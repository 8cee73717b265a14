#pragma once
#include "platform/reflect/Json.h"
#include "services/saves/IncrementalSaveConverter.h"

namespace mg {

/// Not in the chain: a step that changes nothing but the version.
class NewContentSaveConverter final : public IncrementalSaveConverter {
 public:
  NewContentSaveConverter(int from, int to) : from_(from), to_(to) {}
  bool CanConvertFromVersion(int version) const override { return version == from_; }
  int GoalVersion() const override { return to_; }

 protected:
  void ConvertInternal(Json&) const override {}

 private:
  int from_;
  int to_;
};

}  // namespace mg
