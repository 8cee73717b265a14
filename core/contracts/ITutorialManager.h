#pragma once
#include "platform/scene/Handle.h"

namespace mg {

class DefenderPlaceholder;

/// The tutorial as the board consults it (the modes module's TutorialManager).
class ITutorialManager {
 public:
  virtual ~ITutorialManager() = default;
  /// True once the Endless mode's best or current score is past the tutorial's last turn.
  virtual bool HasTutorialPassed() const = 0;
  /// True when no tutorial step runs, or the running step accepts this move.
  virtual bool ValidateMove(Handle<DefenderPlaceholder> from, Handle<DefenderPlaceholder> to) const = 0;
};

}  // namespace mg
