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
  void ApplyLayout() override;
  static auto Describe() { return mg::Fields(); }
  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
