#include "platform/ui/widgets/RectMask.h"

#include "platform/ui/UiFields.h"

namespace mg {

void RectMask::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  reader.Finish();
}

void Mask::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  reader.Read("showMaskGraphic", showMaskGraphic_);
  reader.Finish();
}

void Mask::WriteFields(nlohmann::json& fields) const { fields["showMaskGraphic"] = showMaskGraphic_; }

}  // namespace mg
