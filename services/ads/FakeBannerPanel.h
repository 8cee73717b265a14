#pragma once
// The count-down provider's banner: one picture at the bottom of the screen, hidden until
// shown. Layout field: image (path of the picture).
#include <glm/vec2.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class Image;

class FakeBannerPanel : public Component {
 public:
  Handle<mg::Image> image;

  void Show() { SetPicture(true); }
  void Hide() { SetPicture(false); }
  bool IsShowing() const;

  /// A 320 x 50 banner at the reference density of 163 dots per inch, in canvas units: each
  /// side times dpi / 163, divided by (screen width in pixels / canvas width).
  static glm::vec2 BannerSize(float dpi, float screenWidthPixels, float canvasWidth);

  static auto Describe() { return mg::Fields(mg::Field("image", &FakeBannerPanel::image)); }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  /// Starts hidden. The picture is kept (the shipped panel dropped it, which made showing
  /// and hiding do nothing).
  void Awake() override { Hide(); }

 private:
  void SetPicture(bool shown);
};

}  // namespace mg
