#pragma once
// Clips the drawing and the pointer hits of everything below its object to the
// object's rectangle (its screen bounding box when rotated). `Mask` is the same
// clip that can also hide its own graphic (showMaskGraphic false), as a scroll
// view's viewport usually does.
// Errors: none.
#include "platform/scene/Component.h"

namespace mg {

class RectMask : public Component {
 public:
  void ReadFields(const nlohmann::json& fields) override;
};

class Mask : public RectMask {
 public:
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace mg
