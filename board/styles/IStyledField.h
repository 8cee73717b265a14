#pragma once
// What the background view needs of the enemy field: the signal that the field was built
// and the call that dresses its cells in a level style.
#include "board/styles/LevelStyle.h"
#include "platform/signals/Signal.h"

namespace mg {

class IStyledField {
 public:
  virtual ~IStyledField() = default;
  /// Raised each time the field has been built.
  virtual Signal<>& OnBuildField() = 0;
  /// Dresses the enemy cells and the defence slots.
  virtual void SetStyle(const LevelStyle& style) = 0;
};

}  // namespace mg
