#pragma once
// A developer panel that adds or takes away money. Debug builds only: it is a cheat.
// Layout fields: currencyName, icon (path of the image), amountText (path of the label).
#ifndef NDEBUG
#include <string>

#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "core/contracts/IWallet.h"
#include "core/contracts/MoneyFactory.h"
#include "core/context/ContextView.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/storage/PreferencesStore.h"

namespace mg {


class CurrencyDebugPanel : public ContextView {
 public:
  static constexpr float kDefaultAmount = 100;

  std::string currencyName = "Stars";
  Handle<Image> icon;
  Handle<Text> amountText;

  /// Spends the whole balance ("debug_reset").
  void Reset();
  /// Adds the current amount ("debug_add").
  void AddCurrent();
  /// Ten times the amount.
  void IncreaseAmount();
  /// A tenth of the amount, at least 1.
  void DecreaseAmount();
  float CurrentAmount() const { return currentAmount_; }
  /// The preference the amount is kept under.
  std::string PreferenceKey() const { return "currency_debug_" + currencyName; }

  static auto Describe() {
    return Fields(Field("currencyName", &CurrencyDebugPanel::currencyName), Field("icon", &CurrencyDebugPanel::icon),
                  Field("amountText", &CurrencyDebugPanel::amountText));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void ViewStart() override;

  Inject<IWallet> Wallet;
  Inject<MoneyFactory> Money;
  Inject<PreferencesStore> Preferences;
  MG_INJECT(Wallet, Money, Preferences)

 private:
  void StoreAndShow();
  const ICurrencyType* currency_ = nullptr;
  float currentAmount_ = kDefaultAmount;
};

}  // namespace mg
#endif
