#pragma once
// Fits its panel once, when created, to the screen's safe area, with the bottom inset
// (a phone's home bar) capped at 40 pixels so controls do not float high above the
// bottom edge. It does not follow later changes of the screen.
//
// Rectangles are in screen pixels, top-left origin, y down. The panel's anchors become
// the area in screen fractions, so the panel's parent should cover the screen.
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class RectTransform;

/// A device whose safe area debug builds can simulate on a plain desktop screen.
enum class SimDevice { None = 0, IPhoneX = 1 };

constexpr auto DescribeEnum(SimDevice) {
  using enum SimDevice;
  return mg::EnumNames<SimDevice>({{None, "None"}, {IPhoneX, "IPhoneX"}});
}

class SafeAreaScaler : public Component {
 public:
  /// The largest bottom inset kept, in pixels.
  static constexpr float kMaxBottomInset = 40;

  /// The panel fitted (its own rect transform, taken when created).
  Handle<RectTransform> Panel;
  /// In debug builds, IPhoneX replaces the screen's safe area with that phone's proportions.
  SimDevice simulateDevice = SimDevice::None;

  /// The screen's safe area with the bottom inset capped (the top edge stays).
  Rect GetSafeArea() const;
  /// Caps the bottom inset of any rectangle on this screen the same way.
  Rect CropRect(const Rect& rectangle) const;
  /// Sets the panel's anchors to the rectangle in screen fractions.
  void ScaleTo(const Rect& rectangle);

  /// The screen size in pixels: the host's UI screen, else the panel's canvas's.
  glm::vec2 ScreenSize() const;
  /// The bottom inset of a rectangle on this screen (pixels between its bottom and the screen's).
  float BottomInset(const Rect& rectangle) const;

  static auto Describe() {
    return mg::Fields(mg::Field("simulateDevice", &SafeAreaScaler::simulateDevice));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;

 private:
  Rect ScreenSafeArea() const;
};

/// Grows its object's height by the (capped) bottom inset of a scaler's safe area plus
/// `additional`, once, when created; nothing when the inset is 0.
class AddSafeAreaYOffsetToHeight : public Component {
 public:
  Handle<SafeAreaScaler> scaler;
  float additional = 0;

  static auto Describe() {
    return mg::Fields(mg::Field("scaler", &AddSafeAreaYOffsetToHeight::scaler),
                      mg::Field("additional", &AddSafeAreaYOffsetToHeight::additional));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
};

}  // namespace mg
