/*
 * Reads and writes the described fields of the two clipping components.
 */
#include "platform/ui/widgets/RectMask.h"

#include "platform/scene/ComponentFields.h"

namespace mg {

void RectMask::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void Mask::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  // Reading fills showMaskGraphic_ without going through its setter, so the change is announced
  // here.
  NoteHierarchyChange();
}

void Mask::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
