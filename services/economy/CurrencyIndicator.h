#pragma once
// The balance counter of one currency. Once the game has started it shows the balance, and
// each change counts up (or down) to the new balance with a small bump of the number, so
// gems landing from a flight visibly add up. Its add button asks for more of the currency.
// Layout fields: currencyName ("Stars"), icon (path of the image), counter (path of the
// text), addButton (path of a button; optional).
#include <string>

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "core/contracts/BuyMoreCurrency.h"
#include "core/contracts/IWallet.h"
#include "core/contracts/MoneyFactory.h"
#include "core/context/ContextView.h"
#include "core/logic/GameStartedAwaiter.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "services/economy/WalletSignals.h"

namespace mg {


class CurrencyIndicator : public ContextView {
 public:
  /// A change of at most this many (either way) counts quickly.
  static constexpr double kSmallChange = 10;
  static constexpr float kSmallChangeSeconds = 0.2f;
  static constexpr float kLargeChangeSeconds = 0.8f;
  static constexpr float kBumpScale = 1.1f;
  static constexpr float kBumpSeconds = 0.1f;

  std::string currencyName = "Stars";
  Handle<Image> icon;
  Handle<Text> counter;
  Handle<Button> addButton;

  /// The add button: asks for more of the shown currency.
  void AddMore();
  /// Scale one on the indicator and its icon (for the view's animations).
  void ResetIconScale();

  /// The number shown (mid-count while counting).
  double Value() const { return value_; }
  /// The counter's text.
  std::string CounterText() const;
  /// The count's duration for a change from `shown` to `balance`.
  static float CountSeconds(double shown, double balance);
  /// The counter's text for a number: its integer part in the short form ("1.23k").
  static std::string Format(double value);

  static auto Describe() {
    return Fields(Field("currencyName", &CurrencyIndicator::currencyName), Field("icon", &CurrencyIndicator::icon),
                  Field("counter", &CurrencyIndicator::counter), Field("addButton", &CurrencyIndicator::addButton));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void ViewStart() override;

  Inject<MoneyFactory> Money;
  Inject<AccountValueChanged> Changed;
  Inject<IWallet> Wallet;
  Inject<GameStartedAwaiter> StartedAwaiter;
  Inject<BuyMoreCurrency> BuyMore;
  MG_INJECT(Money, Changed, Wallet, StartedAwaiter, BuyMore)

 private:
  void SetUp();
  void OnChanged(const AccountChangedArgs& args);
  void Show(double value);

  const ICurrencyType* currency_ = nullptr;
  double value_ = 0;
  mg::Tween count_;
  mg::Tween bump_;
};

}  // namespace mg
