#pragma once
// The runtime options section of the debug panel: one row per option, in list order
// (debug builds only).
#ifndef NDEBUG
#include <string>

#include "core/context/ContextView.h"
#include "core/kits/debugpanel/IRuntimeOptions.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Button.h"

namespace mg {

class OptionsPanel : public ContextView {
  Inject<IRuntimeOptions> RuntimeOptions;
  MG_INJECT(RuntimeOptions)

 public:
  /// The template of one row (an OptionView).
  std::string optionTemplate;

  /// Every row back to its option's default.
  void Reset();

  static auto Describe() {
    return mg::Fields(mg::Field("optionTemplate", &OptionsPanel::optionTemplate),
                      mg::Field("resetButton", &OptionsPanel::resetButton_));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void ViewStart() override;

 private:
  Handle<Button> resetButton_;
};

}  // namespace mg
#endif
