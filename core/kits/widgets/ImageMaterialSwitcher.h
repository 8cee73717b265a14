#pragma once
// Switches the image on its object between its plain look and a designer-set material (a
// locked or greyed-out look). Our images have no shader materials: a material is the tint the
// image is drawn through, so a switch leaves the image's own colour free for bindings.
#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace mg {

class ImageMaterialSwitcher : public Component {
 public:
  /// The tint the material draws the image through.
  Color material = colors::White;
  /// The image's colour while the material is applied.
  Color color = colors::White;

  bool MaterialApplied() const { return materialApplied_; }
  /// True gives the image `material` and `color`; false the default material and opaque white.
  void MaterialApplied(bool value);

  static auto Describe() {
    return mg::Fields(mg::Field("material", &ImageMaterialSwitcher::material),
                      mg::Field("color", &ImageMaterialSwitcher::color),
                      mg::Field("materialApplied", &ImageMaterialSwitcher::materialApplied_));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;

 private:
  bool materialApplied_ = false;
};

}  // namespace mg
