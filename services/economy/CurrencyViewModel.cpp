/*
 * Turns money, or a bare icon and amount, into the properties a list entry binds to, and hands the
 * money out as a reward. Both ways of filling it end in Publish, which copies the fields into the
 * bound properties. Give only passes a callback to RewardInvoked; the reward is given when the
 * listener calls it with a point.
 */
#include "services/economy/CurrencyViewModel.h"

#include <memory>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/IRewarder.h"
#include "core/icons/Icons.h"
#include "services/economy/MoneyVmExtensions.h"

namespace mg {

CurrencyViewModel::CurrencyViewModel(const Money& money) { RefreshWith(money); }

// Leaves money_ and the icon string empty, so Give does nothing for such an entry and its full
// string is the amount alone.
CurrencyViewModel::CurrencyViewModel(std::string icon, Amount amount) : icon_(std::move(icon)), amount_(amount) {
  fullString_ = amount_.ToString();
  Publish();
}

std::shared_ptr<CurrencyViewModel> CurrencyViewModel::Default() {
  return std::make_shared<CurrencyViewModel>(Icons::NullImage().value_or(""), Amount(1));
}

void CurrencyViewModel::RefreshWith(const Money& money) {
  money_ = money;
  icon_ = MoneyVmExtensions::IconOf(money.Type());
  amount_ = money.GetAmount();
  iconString_ = MoneyVmExtensions::EncodedIcon(money);
  fullString_ = iconString_ + amount_.ToString();
  Publish();
}

void CurrencyViewModel::Publish() {
  SetProperty("Icon", icon_);
  SetProperty("Amount", amount_.Value());
  SetProperty("AmountText", amount_.ToString());
  SetProperty("FullString", fullString_);
  SetProperty("IconString", iconString_);
}

void CurrencyViewModel::Give(IRewarder& rewarder, const std::string& info) {
  if (!RewardInvoked || !money_) return;
  // The callback owns a copy of the money and so does not need this view model later, but the
  // rewarder is held by plain pointer and must outlive the callback.
  const Money money = *money_;
  IRewarder* target = &rewarder;
  RewardInvoked([money, info, target](glm::vec3 screenPoint) {
    RewardOptions options(std::make_shared<CurrencyReward>(money, info, false));
    // The showing view hands the point already on screen (UI objects live in screen space).
    options.Particles = OptionalPosition{true, screenPoint};
    options.PopUp = OptionalPosition::Empty();
    target->GiveReward(std::move(options));
  });
}

}  // namespace mg
