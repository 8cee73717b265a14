#pragma once
// A marker along a bar (the best score on a score slider): it stands at CurrentValue of
// MaxValue across its parent's width, its anchored position (width × Current / Max, 0).
// Its anchors belong at the parent's left edge. The share is held to [0, 1], so a value past
// the maximum stands at the bar's end rather than beyond it, and a maximum of 0 or less puts
// the marker at the start.
//
// Template type "ValuedAnchorPosition"; fields: MaxValue, CurrentValue.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class ValuedAnchorPosition : public Component {
 public:
  float MaxValue() const { return maxValue_; }
  /// Stores the value and places the marker.
  void SetMaxValue(float value);
  float CurrentValue() const { return currentValue_; }
  void SetCurrentValue(float value);
  /// Both at once, placing the marker once.
  void Set(float maxValue, float currentValue);

  /// The share of the parent's width the marker stands at, in [0, 1].
  float Share() const;
  /// Places the marker from the values (after the parent's width changed).
  void Place();

  static auto Describe() {
    using C = ValuedAnchorPosition;
    return mg::Fields(mg::Property("MaxValue", &C::MaxValue, &C::SetMaxValue),
                      mg::Property("CurrentValue", &C::CurrentValue, &C::SetCurrentValue));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Start() override { Place(); }

 private:
  float maxValue_ = 1;
  float currentValue_ = 0;
};

}  // namespace mg
