#pragma once
// Sizes its object to what the layout group on the same object needs (a scroll
// view's content growing with its list), per axis.
// Errors: none.
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/ui/layout/UiLayout.h"

namespace mg {

class ContentSizeFitter : public Component, public IUiSizeController, public IUiLayoutParameters {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  friend constexpr auto DescribeEnum(FitMode) {
    using enum FitMode;
    return mg::EnumNames<FitMode>({{Unconstrained, "unconstrained"}, {PreferredSize, "preferredSize"}});
  }
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  /// Sets the object's size to the preferred size of its layout group on the axes set to fit.
  void FitSize() override;
  std::uint64_t ParameterStamp() const override { return StampOf(horizontalFit, verticalFit); }
  static auto Describe() {
    return mg::Fields(mg::Field("horizontalFit", &ContentSizeFitter::horizontalFit),
                      mg::Field("verticalFit", &ContentSizeFitter::verticalFit));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

}  // namespace mg
