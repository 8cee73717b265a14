#pragma once
// A debug panel section that writes a chosen wave and score into the Endless save
// (debug builds only).
#ifndef NDEBUG
#include <string>

#include "core/context/ContextView.h"
#include "core/contracts/IEndlessModeSave.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Button.h"

namespace mg {

class SetProgressDebugComponent : public ContextView {
  Inject<IEndlessModeSave> Save;
  MG_INJECT(Save)

 public:
  /// The field's whole text as a decimal integer (blanks around it and a sign allowed); any other
  /// text is logged and keeps the previous number.
  void OnValueChanged(const std::string& text);
  /// Saves the number as both the wave and the score.
  void FakeSetProgress();
  void SetProgress() {}
  int Value() const { return value_; }

  static auto Describe() { return mg::Fields(mg::Field("fakeButton", &SetProgressDebugComponent::fakeButton_)); }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void ViewStart() override;

 private:
  Handle<Button> fakeButton_;
  int value_ = 0;
};

}  // namespace mg
#endif
