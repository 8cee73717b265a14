/*
 * Shows one currency's balance as a number that counts toward each new value. ViewStart defers
 * SetUp until the game has started; SetUp then resolves the currency, subscribes to balance
 * changes and passes the current balance to OnChanged. Later changes reach the same method, which
 * replaces the running count and bump with new tweens. The callbacks hold a handle to the
 * indicator and test it, since they can run after it is gone.
 */
#include "services/economy/CurrencyIndicator.h"

#include <cmath>

#include "core/helpers/TweenExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "services/economy/MoneyVmExtensions.h"

namespace mg {

std::string CurrencyIndicator::Format(double value) { return Amount(std::trunc(value)).ToString(); }

float CurrencyIndicator::CountSeconds(double shown, double balance) {
  // The difference is truncated before the comparison, so a change of 10.9 counts as 10 and takes
  // 0.2 s, while a change of 11 takes 0.8 s.
  return std::abs(std::trunc(balance - shown)) <= kSmallChange ? kSmallChangeSeconds : kLargeChangeSeconds;
}

std::string CurrencyIndicator::CounterText() const { return counter ? counter->GetText() : std::string(); }

void CurrencyIndicator::ViewStart() {
  if (Button* button = addButton.Get()) button->onClick.AddListener(*this, &CurrencyIndicator::AddMore);
  Handle<CurrencyIndicator> self(*this);
  StartedAwaiter->OnGameStarted([self] {
    if (self) self->SetUp();
  });
}

void CurrencyIndicator::SetUp() {
  currency_ = &Money->TypeOf(currencyName);
  if (Image* image = icon.Get()) {
    if (std::string sprite = MoneyVmExtensions::IconOf(*currency_); !sprite.empty()) image->SetSprite(sprite);
  }
  Changed->AddListener(*this, &CurrencyIndicator::OnChanged);
  AccountChangedArgs initial;
  // Marks the starting balance so that OnChanged shows it at once instead of counting up from 0.
  initial.IsInitialization = true;
  initial.Type = currency_;
  initial.Value = Wallet->GetAmountOf(*currency_);
  OnChanged(initial);
}

void CurrencyIndicator::OnChanged(const AccountChangedArgs& args) {
  // Types are compared by address, so changes of other currencies are ignored here.
  if (args.Type != currency_ || currency_ == nullptr) return;
  const double balance = args.Value.Value();
  if (args.IsInitialization) {
    // A count still running would overwrite the new balance on its next step.
    count_.Kill();
    value_ = balance;
    Show(balance);
    return;
  }
  if (balance + args.TotalSpent.Value() != 0) transform().SetLocalScale(glm::vec3(1));
  // Count steps write into value_, so a change that arrives when the number has reached 40 on its
  // way to 100 goes on from 40.
  const float seconds = CountSeconds(value_, balance);
  count_.Kill();
  bump_.Kill();
  TweenEngine& tweens = Extensions::TweenEngineOf(gameObject());
  Handle<CurrencyIndicator> self(*this);
  count_ = tweens
               .Value<double>(value_, balance, seconds,
                              [self](const double& step) {
                                if (!self) return;
                                self->value_ = step;
                                self->Show(step);
                              })
               .SetEase(Ease::OutQuint)
               .OnComplete([self, balance] {
                 if (self) self->Show(balance);
               })
               .SetLink(*this);
  if (Text* text = counter.Get()) {
    Transform& numberTransform = text->transform();
    // A bump killed halfway leaves the number enlarged; starting again from 1 keeps quick changes
    // from adding up. The two yoyo loops go to 1.1 and back.
    numberTransform.SetLocalScale(glm::vec3(1));
    bump_ = tweens.Scale(numberTransform, kBumpScale, kBumpSeconds)
                .SetEase(Ease::OutSine)
                .SetLoops(2, LoopType::Yoyo)
                .SetLink(*this);
  }
  value_ = balance;
}

void CurrencyIndicator::Show(double value) {
  if (Text* text = counter.Get()) text->SetText(Format(value));
}

void CurrencyIndicator::AddMore() {
  // The button is connected in ViewStart, before SetUp has run, so an early press has to resolve
  // the currency itself.
  if (currency_ == nullptr) currency_ = &Money->TypeOf(currencyName);
  BuyMore->Dispatch(currency_);
}

void CurrencyIndicator::ResetIconScale() {
  transform().SetLocalScale(glm::vec3(1));
  if (Image* image = icon.Get()) image->transform().SetLocalScale(glm::vec3(1));
}

void CurrencyIndicator::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }
void CurrencyIndicator::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
