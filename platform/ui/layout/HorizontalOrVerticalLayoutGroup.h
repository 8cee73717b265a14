#pragma once
// Children in a row (horizontal) or a column (vertical), in sibling order, with
// spacing between them. With control of the child size on an axis, a child gets its
// preferred size there (its layout element's, else its current one) plus, on the
// main axis, a share of the leftover space by flexible weight (1 each when force
// expand is on); across, it fills the group when force expand is on. Without
// control, children keep their sizes and the alignment places the whole run.
// Errors: none.
#include "platform/ui/layout/LayoutGroup.h"

namespace mg {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  /// The children's preferred sizes plus spacing and padding along the run, the largest across.
  glm::vec2 PreferredSize() const override;
  std::uint64_t ParameterStamp() const override {
    return StampOf(LayoutGroup::ParameterStamp(), spacing, childControlWidth, childControlHeight,
                   childForceExpandWidth, childForceExpandHeight);
  }
  /// Places (and, with child control, sizes) the active children, in sibling order.
  void ApplyLayout() override;
  static auto Describe() {
    using Self = HorizontalOrVerticalLayoutGroup;
    return mg::Fields(LayoutGroup::Describe(), mg::Field("spacing", &Self::spacing),
                      mg::Field("controlChildWidth", &Self::childControlWidth),
                      mg::Field("controlChildHeight", &Self::childControlHeight),
                      mg::Field("forceExpandWidth", &Self::childForceExpandWidth),
                      mg::Field("forceExpandHeight", &Self::childForceExpandHeight));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  /// Children left to right.
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  /// Children top to bottom.
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace mg
