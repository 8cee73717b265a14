#pragma once
// Work that finishes on its own over several updates (a scene load, say): its progress
// for loading bars, and its end for code that waits on it. Main thread only. Errors are
// reported in the operation (Failed(), Error()), never thrown at the waiter.
// Errors: none thrown; a failed operation says so in Failed() and Error(), and a throwing callback
// is logged.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/lifetime/Lifetime.h"

namespace mg {

class AsyncOperation {
 public:
  /// From 0 to 1; 1 exactly when done.
  float Progress() const { return progress_; }
  /// Finished, whether it succeeded or failed.
  bool IsDone() const { return done_; }
  /// True when the operation finished with an error (a scene builder threw, or the
  /// scene to unload was not loaded); the message says what went wrong.
  bool Failed() const { return !error_.empty(); }
  /// What went wrong; empty unless Failed().
  const std::string& Error() const { return error_; }
  /// Calls callback when done (at once when already done), unless owner has ended by then.
  /// A throwing callback is logged and the others still run.
  void OnCompleted(std::function<void()> callback, LifetimeWatch owner = LifetimeWatch::Forever());

  /// For whoever runs the operation: how far it has got (clamped to 0..1; ignored once done).
  void SetProgress(float progress);
  /// For whoever runs the operation: ends it (failed when `error` is not empty) and runs the
  /// completion callbacks; a second call does nothing.
  void Finish(std::string error = {});

 private:
  float progress_ = 0.0f;
  bool done_ = false;
  std::string error_;
  std::vector<std::pair<LifetimeWatch, std::function<void()>>> callbacks_;
};

}  // namespace mg
