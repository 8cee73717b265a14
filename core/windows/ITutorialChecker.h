#pragma once

namespace mg {

/// Whether a tutorial holds the screen (the back key is ignored then).
class ITutorialChecker {
 public:
  virtual ~ITutorialChecker() = default;
  /// True while any tutorial step or tutorial window is showing.
  virtual bool IsAnyTutorialRunning() const = 0;
};

}  // namespace mg
