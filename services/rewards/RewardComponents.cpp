/*
 * Makes the reward components known to the scene's component registry, so that a template can
 * create them from a name. Goals, landing targets, the flying icon and the views are all
 * registered the same way, as a pair of class and string.
 */
#include "services/rewards/RewardComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "services/rewards/CurrencyRewardGoal.h"
#include "services/rewards/CurrencyVisualRewardView.h"
#include "services/rewards/DestroyBottomLineRewardTarget.h"
#include "services/rewards/FlyingRewardItem.h"
#include "services/rewards/FreezeVisualRewardTarget.h"
#include "services/rewards/HalveLivesVisualRewardTarget.h"
#include "services/rewards/HiddenRewardGoal.h"
#include "services/rewards/KeyVisualRewardTarget.h"
#include "services/rewards/SimpleRewardGoal.h"
#include "services/rewards/StarsVisualRewardTarget.h"
#include "services/rewards/VisualRewarder.h"
#include "services/rewards/compensation/SaveConversionCompensationWindow.h"

namespace mg {

void RegisterRewardComponents() {
  // The string is the key a template uses, so renaming one here breaks the templates that still
  // carry the old name.
  ComponentRegistry::Register<VisualRewarder>("VisualRewarder");
  ComponentRegistry::Register<FlyingRewardItem>("FlyingRewardItem");
  // The base RewardGoal has no entry: its CanAccept refuses every reward, so only goals that
  // override it are useful in a scene.
  ComponentRegistry::Register<SimpleRewardGoal>("SimpleRewardGoal");
  ComponentRegistry::Register<CurrencyRewardGoal>("CurrencyRewardGoal");
  ComponentRegistry::Register<HiddenRewardGoal>("HiddenRewardGoal");
  ComponentRegistry::Register<CurrencyVisualRewardView>("CurrencyVisualRewardView");
  ComponentRegistry::Register<StarsVisualRewardTarget>("StarsVisualRewardTarget");
  ComponentRegistry::Register<FreezeVisualRewardTarget>("FreezeVisualRewardTarget");
  ComponentRegistry::Register<HalveLivesVisualRewardTarget>("HalveLivesVisualRewardTarget");
  ComponentRegistry::Register<KeyVisualRewardTarget>("KeyVisualRewardTarget");
  ComponentRegistry::Register<DestroyBottomLineRewardTarget>("DestroyBottomLineRewardTarget");
  ComponentRegistry::Register<SaveConversionCompensationWindow>("SaveConversionCompensationWindow");
}

}  // namespace mg
