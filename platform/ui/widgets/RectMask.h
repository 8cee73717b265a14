#pragma once
// Clips the drawing and the pointer hits of everything below its object to the
// object's rectangle (its screen bounding box when rotated). `Mask` is the same
// clip that can also hide its own graphic (showMaskGraphic false), as a scroll
// view's viewport usually does.
// Errors: none.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class RectMask : public Component {
 public:
  static auto Describe() { return mg::Fields(); }
  void ReadFields(const nlohmann::json& fields) override;
};

class Mask : public RectMask {
 public:
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
  static auto Describe() { return mg::Fields(mg::Field("showMaskGraphic", &Mask::showMaskGraphic_)); }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace mg
