#include "core/kits/widgets/ImageMaterialSwitcher.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Image.h"

namespace mg {

void ImageMaterialSwitcher::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void ImageMaterialSwitcher::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

// A layout that sets the flag shows its look from the first frame.
void ImageMaterialSwitcher::Awake() {
  if (materialApplied_) MaterialApplied(true);
}

void ImageMaterialSwitcher::MaterialApplied(bool value) {
  materialApplied_ = value;
  Image* image = GetComponent<Image>();
  if (image == nullptr) return;
  image->SetTint(value ? material : colors::White);
  image->SetColor(value ? color : colors::White);
}

}  // namespace mg
