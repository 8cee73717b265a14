/*
 * Switches the banner picture on and off and works out the banner's size in canvas units.
 */
#include "services/ads/FakeBannerPanel.h"

#include "platform/scene/ComponentFields.h"
#include "platform/ui/widgets/Image.h"

namespace mg {

void FakeBannerPanel::SetPicture(bool shown) {
  if (mg::Image* picture = image.Get()) picture->SetEnabled(shown);
}

bool FakeBannerPanel::IsShowing() const {
  const mg::Image* picture = image.Get();
  // A missing picture counts as not showing.
  return picture != nullptr && picture->Enabled();
}

glm::vec2 FakeBannerPanel::BannerSize(float dpi, float screenWidthPixels, float canvasWidth) {
  // A zero or negative width falls back to a scale of 1, which avoids dividing by zero. At 326 dpi
  // the banner is 640 x 100 pixels; a 1280-pixel screen on a 640-unit canvas gives scale 2, so 320
  // x 50.
  const float scale = canvasWidth > 0 && screenWidthPixels > 0 ? screenWidthPixels / canvasWidth : 1.0f;
  return glm::vec2(dpi * 320.0f / 163.0f, dpi * 50.0f / 163.0f) / scale;
}

void FakeBannerPanel::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void FakeBannerPanel::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
