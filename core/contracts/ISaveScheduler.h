#pragma once

namespace mg {

/// The save system's scheduler as the core sees it: resolving it makes it, and its set-up
/// registers the per-frame save check. The save module binds its SaveScheduler under this key.
class ISaveScheduler {
 public:
  virtual ~ISaveScheduler() = default;
};

}  // namespace mg
