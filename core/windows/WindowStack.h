#pragma once
#include <vector>

#include "core/windows/IOpener.h"

namespace mg {

/// A stack of window openers (kept for the modules that record them).
class WindowStack {
 public:
  void Push(IOpener& opener) { stack_.push_back(&opener); }
  void Clear() { stack_.clear(); }
  bool HasAnyWindows() const { return !stack_.empty(); }

 private:
  std::vector<IOpener*> stack_;
};

}  // namespace mg
