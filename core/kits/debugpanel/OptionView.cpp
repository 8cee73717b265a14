/*
 * Ties one option to a slider: Init fills the row from the option, and later slider moves pass
 * through OnValueChanged into the option and back to the shown value.
 */
#ifndef NDEBUG
#include "core/kits/debugpanel/OptionView.h"

#include "platform/scene/ComponentFields.h"
#include "platform/text/CsFormat.h"

namespace mg {

void OptionView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void OptionView::Init(std::shared_ptr<RuntimeOption> option) {
  option_ = std::move(option);
  if (option_ == nullptr) return;
  if (Text* name = optionNameText_.Get()) name->SetText(option_->Name);
  if (Text* low = min_.Get()) low->SetText(CsFormat("{0:F}", option_->Min));
  if (Text* high = max_.Get()) high->SetText(CsFormat("{0:F}", option_->Max));
  Slider* slider = slider_.Get();
  if (slider == nullptr) return;
  // The range comes before the value, so the slider can hold it, and the listener is in place
  // before the value moves the slider.
  slider->SetRange(option_->Min, option_->Max);
  slider->onValueChanged.AddListener(*this, &OptionView::OnValueChanged);
  slider->SetValue(option_->Value);
  // A slider already at the value does not move: the row still shows it.
  if (Text* value = optionValue_.Get()) value->SetText(CsFormat("{0:F2}", option_->Value));
}

void OptionView::OnValueChanged(float value) {
  if (option_ == nullptr) return;
  option_->UpdateWith(value);
  if (Text* shown = optionValue_.Get()) shown->SetText(CsFormat("{0:F2}", value));
}

void OptionView::ResetToDefault() {
  if (option_ == nullptr) return;
  // The default reaches the option through the slider's listener; without a slider the option
  // keeps its value.
  if (Slider* slider = slider_.Get()) slider->SetValue(option_->Default);
}

}  // namespace mg
#endif
