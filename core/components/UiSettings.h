#pragma once
// The UI's shared colours, designer data at resources/Settings/DefaultUiSettings.json:
//   { "ColorPriceTooHigh": "#RRGGBBAA", "ColorPriceOk": "#RRGGBBAA" }
#include "platform/render/Color.h"

namespace mg {

class Resources;

class UiSettings {
 public:
  /// The resource path of the asset.
  static constexpr const char* kPath = "Settings/DefaultUiSettings";

  /// A price the player cannot pay.
  Color ColorPriceTooHigh = colors::White;
  /// A price the player can pay.
  Color ColorPriceOk = colors::White;

  /// The asset, loaded from `resources` at the first read; nullptr (logged) when it cannot be
  /// loaded, in which case the next read tries again. Main thread only.
  static const UiSettings* instance(const Resources& resources);
  /// Forgets the loaded asset so the next read loads it again (tests, a changed resources folder).
  static void Reset();
};

}  // namespace mg
