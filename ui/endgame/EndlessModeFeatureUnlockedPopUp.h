#pragma once
// The pop-up that tells the player an Endless feature opened. A routine waits on it with
// WaitForClose(); the layout's button calls "Close", which ends the wait, runs stopAction
// and destroys the pop-up. The idle feature unlocker carries it.
#include <functional>
#include <memory>

#include "platform/async/Routine.h"
#include "platform/scene/Component.h"

namespace mg {

class ViewModel;

class EndlessModeFeatureUnlockedPopUp : public Component {
 public:
  /// Runs once as the pop-up closes.
  std::function<void()> stopAction;

  /// A step that lasts until Close(); over at once when the pop-up already closed.
  WaitUntil WaitForClose() const;
  /// Ends a pending wait and destroys the pop-up's object; only the first call counts.
  void Close();
  bool IsClosed() const { return *closed_; }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<bool> closed_ = std::make_shared<bool>(false);
  std::shared_ptr<ViewModel> viewModel_;
};

}  // namespace mg
