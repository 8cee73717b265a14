#pragma once
// Base of the components that place their children: padding, child alignment, and
// the list of children that take part (active, with a RectTransform, not ignoring
// layout). Placed children are anchored at the group's top-left corner.
// Errors: none.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/layout/UiLayout.h"

namespace mg {

class RectTransform;

class LayoutGroup : public Component, public IUiLayoutController, public IUiLayoutParameters {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  /// The size the group needs for its children as they are (padding included).
  virtual glm::vec2 PreferredSize() const = 0;
  std::uint64_t ParameterStamp() const override { return StampOf(padding, childAlignment); }

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  /// The group's own rectangle size.
  glm::vec2 OwnSize() const;
  /// Places a child with its top-left corner at `topLeft` (from the group's top-left) and the given size.
  static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);

 public:
  /// "padding" and "childAlignment": group types list these first in their own Describe().
  static auto Describe() {
    return mg::Fields(mg::Field("padding", &LayoutGroup::padding),
                      mg::Field("childAlignment", &LayoutGroup::childAlignment));
  }
};

}  // namespace mg
