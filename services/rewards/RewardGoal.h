#pragma once
// Where a reward's flying icons land (the gem counter...). A goal keeps only the handler of
// its latest animation, and that handler passes on the options of whichever icon arrived,
// so each reward is paid when its own first icon lands.
#include <functional>

#include <glm/vec3.hpp>

#include "core/contracts/IReward.h"
#include "core/contracts/RewardOptions.h"
#include "platform/scene/Component.h"

namespace mg {

class RewardGoal : public Component {
 public:
  using CompletedHandler = std::function<void(const RewardOptions&)>;

  /// The screen point icons fly to, taken when an animation starts.
  glm::vec3 GoalPosition{0, 0, 0};

  virtual bool IsHidden() const { return false; }
  virtual bool CanAccept(const IReward& /*reward*/) const { return false; }
  /// The small bounce of an arriving icon.
  virtual void Punch();
  /// Takes the goal's position and drops the handler of an earlier animation.
  virtual void OnAnimationStart();
  virtual void Init() {}

  /// Replaces the handler of OnAnimationCompleted.
  void SetAnimationCompleted(CompletedHandler handler) { completed_ = std::move(handler); }
  /// Raises OnAnimationCompleted with the options of the icon that arrived.
  void FinishAnimation(const RewardOptions& options) {
    if (completed_) completed_(options);
  }

 private:
  CompletedHandler completed_;
};

}  // namespace mg
