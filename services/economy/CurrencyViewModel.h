#pragma once
// An amount of money as a list entry shows it: its icon, its amount and their text forms.
// Giving it asks the view that shows it where the icons fly from.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "core/contracts/Money.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg {

class IRewarder;

class CurrencyViewModel : public ViewModel {
 public:
  /// Called by the listener of RewardInvoked with the world point the icons fly from.
  using GiveFrom = std::function<void(glm::vec3)>;

  explicit CurrencyViewModel(const Money& money);
  CurrencyViewModel(std::string icon, Amount amount);
  /// The null icon of the default icons, amount 1.
  static std::shared_ptr<CurrencyViewModel> Default();

  /// Takes the money and refreshes every property from it.
  void RefreshWith(const Money& money);
  /// Gives the money as a currency reward with `info`, flying from the point the showing view
  /// names; nothing when no view listens.
  void Give(IRewarder& rewarder, const std::string& info);

  const std::string& Icon() const { return icon_; }
  Amount GetAmount() const { return amount_; }
  const std::string& FullString() const { return fullString_; }
  const std::string& IconString() const { return iconString_; }
  const std::optional<Money>& GetMoney() const { return money_; }

  /// Set by the view that shows the entry.
  std::function<void(GiveFrom)> RewardInvoked;

 private:
  void Publish();

  std::string icon_;
  Amount amount_;
  std::string fullString_;
  std::string iconString_;
  std::optional<Money> money_;
};

}  // namespace mg
