#include "services/rewards/compensation/SaveConversionCompensationWindow.h"

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/Currencies.h"
#include "platform/scene/ComponentFields.h"
#include "services/localization/L10n.h"

namespace mg {

void SaveConversionCompensationWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterCommand("Collect", [this] { Collect(); });
}

void SaveConversionCompensationWindow::Prepare() {
  if (!Options) return;
  if (mg::Text* label = message.Get()) label->SetText(L10n::Localize(Options->LocKey));
  if (mg::Text* label = amount.Get()) label->SetText(Amount(Options->GemsPrize).ToString());
}

void SaveConversionCompensationWindow::BeforeClosing() {
  if (closed_ || !Options) return;
  closed_ = true;
  // The window promises the gems: they are paid here rather than only shown.
  if (Options->GemsPrize > 0) {
    auto gems = std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(Options->GemsPrize)),
                                                 "SaveConversionCompensation", true);
    Rewarder->GiveReward(std::shared_ptr<IReward>(std::move(gems)));
  }
  if (Options->ClosedCallback) Options->ClosedCallback();
}

void SaveConversionCompensationWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
