#pragma once
// Sizes its object to what the layout group on the same object needs (a scroll
// view's content growing with its list), per axis.
// Errors: none.
#include "platform/scene/Component.h"
#include "platform/ui/layout/UiLayout.h"

namespace mg {

class ContentSizeFitter : public Component, public IUiSizeController {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  /// Sets the object's size to the preferred size of its layout group on the axes set to fit.
  void FitSize() override;
  /// The layout's fields in (a value of the wrong shape throws, naming the field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

}  // namespace mg
