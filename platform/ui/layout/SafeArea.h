#pragma once
// Fits its rectangle to the screen's safe area (clear of notches and system bars),
// which the host sets on the UI system; on desktop it is the whole screen. Windows
// put their content under it so nothing hides behind a notch.
// Errors: none.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/ui/layout/UiLayout.h"

namespace mg {

class SafeArea : public Component, public IUiLayoutController {
 public:
  /// Stretches the rectangle over the canvas's safe area (zero size delta); left as it is when it
  /// has no parent rectangle or canvas.
  void ApplyLayout() override;
  static auto Describe() { return mg::Fields(); }
  /// The layout's fields (a value of the wrong shape throws, naming each such field; an unknown one
  /// warns).
  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
