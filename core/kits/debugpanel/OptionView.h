#pragma once
// One runtime option's row: its name, a slider over its range and the value it has now
// (debug builds only).
#ifndef NDEBUG
#include <memory>

#include "core/kits/debugpanel/RuntimeOption.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

class OptionView : public Component {
 public:
  /// Shows the option and moves the slider to its value (which applies it when the slider moves).
  void Init(std::shared_ptr<RuntimeOption> option);
  /// The slider back to the option's default.
  void ResetToDefault();
  const std::shared_ptr<RuntimeOption>& Option() const { return option_; }
  Slider* GetSlider() const { return slider_.Get(); }

  static auto Describe() {
    return mg::Fields(mg::Field("slider", &OptionView::slider_), mg::Field("optionNameText", &OptionView::optionNameText_),
                      mg::Field("optionValue", &OptionView::optionValue_), mg::Field("min", &OptionView::min_),
                      mg::Field("max", &OptionView::max_));
  }
  void ReadFields(const nlohmann::json& fields) override;

 private:
  void OnValueChanged(float value);

  Handle<Slider> slider_;
  Handle<Text> optionNameText_;
  Handle<Text> optionValue_;
  Handle<Text> min_;
  Handle<Text> max_;
  std::shared_ptr<RuntimeOption> option_;
};

}  // namespace mg
#endif
