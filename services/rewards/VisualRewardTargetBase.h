#pragma once
// A landing target for one currency's flying icons: it registers itself when its view starts
// and takes itself off when destroyed.
#include "core/context/ContextView.h"
#include "platform/di/Inject.h"
#include "services/rewards/IRewardTargetBinder.h"
#include "services/rewards/IVisualRewardTarget.h"

namespace mg {

template <typename T>
class VisualRewardTargetBase : public ContextView, public IVisualRewardTarget {
 public:
  Transform& Target() override { return transform(); }

 protected:
  void ViewStart() override {
    RewardTargetBinder->template Bind<T>(this);
    bound_ = true;
  }
  void OnDestroy() override {
    if (bound_ && RewardTargetBinder.Pointer() != nullptr) RewardTargetBinder->template UnBind<T>(this);
    bound_ = false;
    ContextView::OnDestroy();
  }

  Inject<IRewardTargetBinder> RewardTargetBinder;
  MG_INJECT(RewardTargetBinder)

 private:
  bool bound_ = false;
};

}  // namespace mg
