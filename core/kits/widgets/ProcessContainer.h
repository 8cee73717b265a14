#pragma once
#include "core/context/ConcurrentEvent.h"
#include "core/kits/widgets/IFollowee.h"
#include "platform/scene/Component.h"

namespace mg {

/// A scene object that runs a process (building, charging...) a pop-up can follow and
/// show the progress of.
class ProcessContainer : public Component, public IFollowee {
 public:
  /// How far the process has come, 0 to 1.
  virtual float ProcessCompleteness() const = 0;
  /// Raised with the process's new running state; any thread may subscribe.
  ConcurrentEvent<bool>& ProcessStateChanged() { return processStateChanged_; }

 protected:
  /// Tells the listeners that the process started (true) or stopped (false).
  void OnStateChange(bool state) { processStateChanged_.Raise(state); }

 private:
  ConcurrentEvent<bool> processStateChanged_;
};

}  // namespace mg
