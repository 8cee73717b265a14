#include "app/screens/WindowSamples.h"

#include <memory>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/Currencies.h"
#include "core/windows/ExitWindow.h"
#include "core/windows/InfoPopUp.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Injector.h"
#include "services/ads/FakeAdWindow.h"
#include "services/economy/RemoteRewardsWindow.h"
#include "services/localization/L10n.h"
#include "services/rewards/compensation/SaveConversionCompensationWindow.h"
#include "modes/session/RestartDailyChallengeWindowOptions.h"
#include "ui/ads/AdRewardWaiterWindow.h"
#include "ui/ads/CheckConnectionWindow.h"
#include "ui/daily/RestartDailyChallengeWindow.h"
#include "ui/hints/PlaceHintWindow.h"
#include "ui/menus/StartGameWindow.h"
#include "ui/shop/GemsShopWindow.h"
#include "ui/shop/NotVerifiedIAPWindow.h"
#include "ui/tutorial/TutorialMediationWindow.h"

namespace mg {

namespace {

UiBuilder& Builder(Injector& context) { return *context.Get<UiBuilder>(); }

/// A window shown without options.
template <typename T>
WindowSample Plain() {
  return {ShortTypeName<T>(), [](Injector& context) -> Handle<Window<>> {
            return Handle<Window<>>(Builder(context).CreateWindow<T>(UiRootType::Local).Get());
          }};
}

/// A window shown with the options `make` returns.
template <typename T, typename Make>
WindowSample WithOptions(Make make) {
  return {ShortTypeName<T>(), [make](Injector& context) -> Handle<Window<>> {
            return Handle<Window<>>(Builder(context).CreateWindowWithOptions<T>(make(context), UiRootType::Local).Get());
          }};
}

std::shared_ptr<CurrencyReward> Gems(int amount) {
  return std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(amount)), "gallery");
}

std::vector<WindowSample> MakeRows() {
  std::vector<WindowSample> rows;
  rows.push_back(Plain<StartGameWindow>());
  rows.push_back(Plain<ExitWindow>());
  rows.push_back(Plain<PlaceHintWindow>());
  rows.push_back(WithOptions<InfoPopUp>([](Injector&) {
    return std::make_shared<InfoPopUpOptions>(L10n::Localize("idBoosterTutorial"));
  }));
  rows.push_back(WithOptions<RemoteRewardsWindow>([](Injector& context) {
    auto options = std::make_shared<RemoteRewardsWindowOptions>();
    options->Message = L10n::Localize("saveCompensationTowns");
    options->Rewards = {Gems(120),
                        std::make_shared<CurrencyReward>(Money(FreeFreeze::Instance(), Amount(2)), "gallery")};
    for (auto& reward : options->Rewards) context.Inject(*reward);
    return options;
  }));
  rows.push_back(WithOptions<SaveConversionCompensationWindow>([](Injector&) {
    auto options = std::make_shared<SaveConversionWindowOptions>();
    options->LocKey = "saveCompensationTowns";
    options->GemsPrize = 50;
    return options;
  }));
  // As the local ad service shows a rewarded ad: the placement and kind are set once it is open.
  rows.push_back({"FakeAdWindow", [](Injector& context) -> Handle<Window<>> {
                    Handle<FakeAdWindow> window = Builder(context).CreateWindow<FakeAdWindow>(UiRootType::Local);
                    if (window) {
                      window->Placement = "Revive";
                      window->IsRewarded = true;
                    }
                    return Handle<Window<>>(window.Get());
                  }});
  // The ad pop-ups: the note as a rewarded ad closed early shows it, and the connection prompt.
  rows.push_back({"AdRewardWaiterWindow", [](Injector& context) -> Handle<Window<>> {
                    Handle<AdRewardWaiterWindow> window =
                        Builder(context).CreateWindow<AdRewardWaiterWindow>(UiRootType::Local);
                    if (window) window->Model().SetProperty("Timeout", true);
                    return Handle<Window<>>(window.Get());
                  }});
  rows.push_back(WithOptions<CheckConnectionWindow>([](Injector&) {
    return std::make_shared<CheckConnectionWindowOptions>(false);
  }));
  // The least windows of the shop, the tutorial and the Daily challenge that the run opens.
  rows.push_back(Plain<GemsShopWindow>());
  rows.push_back(WithOptions<NotVerifiedIAPWindow>([](Injector&) {
    return std::make_shared<NotVerifiedIAPWindowOptions>(L10n::Localize("idIAPFailedDescription"));
  }));
  rows.push_back(Plain<TutorialMediationWindow>());
  rows.push_back(WithOptions<RestartDailyChallengeWindow>([](Injector&) {
    auto options = std::make_shared<RestartDailyChallengeWindowOptions>();
    options->currentProgress = 12;
    return options;
  }));
  return rows;
}

}  // namespace

const std::vector<WindowSample>& WindowSamples() {
  static const std::vector<WindowSample> rows = MakeRows();
  return rows;
}

}  // namespace mg
