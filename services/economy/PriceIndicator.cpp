/*
 * Finds a priced component on its own object when the view starts, then on each update compares
 * the price with the wallet and refreshes the label and the pulse. Without a priced component it
 * changes nothing.
 */
#include "services/economy/PriceIndicator.h"

#include "core/components/Bump.h"
#include "core/components/UiSettings.h"
#include "core/contracts/Money.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

void PriceIndicator::ViewStart() {
  for (Component* component : gameObject().GetComponents<Component>()) {
    // IHasPrice is looked for across all components by a runtime cast; the first match wins.
    if (auto* priced = dynamic_cast<IHasPrice*>(component)) {
      priced_ = priced;
      break;
    }
  }
  started_ = true;
}

void PriceIndicator::Update() {
  if (!started_ || priced_ == nullptr) return;
  const Money price = priced_->Price();
  const bool canPay = Wallet->CanSpend(price);
  if (Bump* bump = animateWhenCanBuy.Get()) {
    // Checking the pulse state starts or stops the tween only when needed, not on every update.
    if (canPay && !bump->IsPulsing()) bump->Tween();
    if (!canPay && bump->IsPulsing()) bump->CancelTween();
  }
  if (mg::Text* label = text.Get()) {
    if (const UiSettings* settings = UiSettings::instance(*Assets))
      label->SetColor(canPay ? settings->ColorPriceOk : settings->ColorPriceTooHigh);
    label->SetText(price.GetAmount().ToString() + "$");
  }
}

void PriceIndicator::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
