#pragma once
#include "platform/reflect/Json.h"

namespace mg {

/// One version step.
class IncrementalSaveConverter {
 public:
  virtual ~IncrementalSaveConverter() = default;
  virtual bool CanConvertFromVersion(int version) const = 0;
  virtual int GoalVersion() const = 0;

  /// True when the document has a header whose version this step takes. SaveFormatError for a
  /// version that is neither a number nor a string of digits.
  bool CanConvert(const Json& document) const;
  /// Sets the header's version to the goal (as a string of digits), then edits the document.
  void Convert(Json& document) const;

 protected:
  virtual void ConvertInternal(Json& document) const = 0;
};

}  // namespace mg
