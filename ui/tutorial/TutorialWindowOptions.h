#pragma once
#include <memory>
#include <utility>

#include "core/windows/IWindowOptions.h"

namespace mg {

struct TutorialStep;

struct TutorialWindowOptions : IWindowOptions {
  TutorialWindowOptions() = default;
  explicit TutorialWindowOptions(std::shared_ptr<TutorialStep> step) : step(std::move(step)) {}
  /// The tutorial step the window explains.
  std::shared_ptr<TutorialStep> step;
};

}  // namespace mg
