#pragma once
// Overrides what layout groups take as a child's sizes: minimum, preferred and
// flexible (a share of leftover space) per axis; -1 leaves a value unset.
// ignoreLayout takes the object out of its parent group's layout.
// Errors: none.
#include <glm/vec2.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/ui/layout/UiLayout.h"

namespace mg {

class RectTransform;

class LayoutElement : public Component, public IUiLayoutParameters {
 public:
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  bool ignoreLayout = false;

  std::uint64_t ParameterStamp() const override {
    return StampOf(minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight, ignoreLayout);
  }

  static auto Describe() {
    return mg::Fields(mg::Field("minWidth", &LayoutElement::minWidth),
                      mg::Field("minHeight", &LayoutElement::minHeight),
                      mg::Field("preferredWidth", &LayoutElement::preferredWidth),
                      mg::Field("preferredHeight", &LayoutElement::preferredHeight),
                      mg::Field("flexibleWidth", &LayoutElement::flexibleWidth),
                      mg::Field("flexibleHeight", &LayoutElement::flexibleHeight),
                      mg::Field("ignoreLayout", &LayoutElement::ignoreLayout));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

/// A child's preferred size on one axis (0 across, 1 down): its layout element's, else a
/// nested layout group's, else its current size.
float PreferredSizeOf(const RectTransform& child, int axis);
/// A child's minimum size on one axis (its layout element's, else 0).
float MinSizeOf(const RectTransform& child, int axis);
/// A child's flexible weight on one axis (its layout element's, else `fallback`).
float FlexibleSizeOf(const RectTransform& child, int axis, float fallback);

}  // namespace mg
